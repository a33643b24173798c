#pragma once
// Picture files through SDL_image; shared by the window and the headless platform.
#include <cstddef>
#include <string>

#include "platform/surface.h"

namespace ironfield {

// Reads a BMP, JPEG or PNG file into 0x00RRGGBB pixels. On failure `out` is left
// alone and the error is errno-style: 2 "No such file or directory" for a missing
// file, 22 for a file that is not a regular file or not a readable picture, 27 for
// a picture larger than 4096 x 4096 (refused before it is decoded).
bool LoadImageFile(const std::string& path, Surface& out, int& errorNumber, std::string& errorText);

// The same for the bytes of a picture file.
bool DecodeImage(const std::string& bytes, Surface& out, int& errorNumber, std::string& errorText);

// Writes the picture as an opaque PNG; false when it is empty or cannot be written.
bool SavePngFile(const Surface& picture, const std::string& path);

}  // namespace ironfield
