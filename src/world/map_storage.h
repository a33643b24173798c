#pragma once
// File access shared by maps and route points: names that stay inside maps/,
// and bounded reads that never trust a file's length.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"

namespace ironfield {

// A name that names a file directly inside maps/: not empty, not "." or "..",
// no slash, back slash or NUL.
bool IsSafeMapName(const std::string& name);

// What a refused name, an empty file or an oversized file report in the log.
Error BadNameError();
Error EmptyFileError();
Error TooLargeError();

// The length of a regular file in bytes.
bool FileLength(const std::filesystem::path& path, uint64_t& length, Error& error);

// The first `count` bytes of the file; bytes past its end read as 0.
bool ReadFileBytes(const std::filesystem::path& path, size_t count, std::vector<uint8_t>& out, Error& error);

}  // namespace ironfield
