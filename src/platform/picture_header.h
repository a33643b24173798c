#pragma once
// The format and size that a picture file claims, read from its first bytes before
// any decoder sees it: a header that claims a huge picture must not make the game
// allocate for it.
#include <cstdint>
#include <string_view>

namespace ironfield {

// The largest picture side the game reads; its own pictures are at most 1440 wide.
constexpr int kMaxPictureSide = 4096;

enum class PictureFormat { Bmp, Jpeg, Png };

struct PictureHeader {
    PictureFormat format = PictureFormat::Bmp;
    int64_t width = 0;
    int64_t height = 0;  // a BMP stored top row first claims a negative height; this is its size
};

// False when the bytes start no BMP, JPEG or PNG, or end before the size is given.
bool ReadPictureHeader(std::string_view bytes, PictureHeader& header);

// Whether every chunk of a PNG file up to its end chunk lies inside the bytes: a chunk
// that claims a gigabyte in a small file keeps the decoder busy for many seconds.
bool PngChunksInside(std::string_view bytes);

}  // namespace ironfield
