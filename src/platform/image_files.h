#pragma once
// Picture files through SDL_image; shared by the window and the headless platform.
#include <string>

#include "platform/surface.h"

namespace ironfield {

// Reads a BMP, JPEG or PNG file into 0x00RRGGBB pixels. On failure `out` is left
// alone and the error is errno-style: 2 "No such file or directory" for a missing
// file, 22 with the decoder's text for a file that is not a readable picture.
bool LoadImageFile(const std::string& path, Surface& out, int& errorNumber, std::string& errorText);

// Writes the picture as an opaque PNG; false when it is empty or cannot be written.
bool SavePngFile(const Surface& picture, const std::string& path);

}  // namespace ironfield
