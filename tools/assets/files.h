#pragma once
// Writing the generated pictures, sounds and maps to disk.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/surface.h"

namespace ironfield::assets {

// Each writer creates missing folders and throws std::runtime_error on failure.
void SaveBmp(const Surface& s, const std::filesystem::path& path);  // 24-bit
void SaveJpg(const Surface& s, const std::filesystem::path& path, int quality);
void SavePng(const Surface& s, const std::filesystem::path& path);
void SaveBytes(const std::vector<uint8_t>& bytes, const std::filesystem::path& path);

}  // namespace ironfield::assets
