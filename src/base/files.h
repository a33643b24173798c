#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "base/error.h"

namespace ironfield {

// Writes the whole file through a temporary file in the same folder that is renamed
// over the old one only when complete, so a failed save never destroys what was there.
bool ReplaceFile(const std::filesystem::path& path, const void* data, size_t size, Error& error);

// Reads the whole file; false with the system's error when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, Error& error);

}  // namespace ironfield
