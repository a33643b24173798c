#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"

namespace ironfield {

// Writes the whole file through a temporary file in the same folder renamed over the
// old one, so a failed write never destroys what was there.
bool WriteFileReplacing(const std::filesystem::path& path, const void* data, size_t size, Error& error);

// Reads the whole file; false with the error when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, Error& error);

}  // namespace ironfield
