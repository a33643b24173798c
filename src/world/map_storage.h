#pragma once
// File access shared by maps and route points: names that stay inside maps/, the
// file that a listed name stands for, and bounded reads of regular files only.
#include <cstddef>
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

// The file of `name` with `extension` in any letter case, as the map list finds it
// (Alpha.WRP for "Alpha" and "wrp"): the lower-case extension when that file exists
// or no file has the name, otherwise the first such file by name.
std::filesystem::path FileOfName(const std::filesystem::path& folder, const std::string& name,
                                 const std::string& extension);

// The bytes of a regular file of at most `limit` bytes; a longer one fails with EFBIG.
bool ReadFileBytes(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& out, Error& error);

}  // namespace ironfield
