#include "platform/image_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "platform/picture_header.h"

namespace ironfield {

namespace {

struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// The largest picture file: a 4096 x 4096 BMP of 32-bit pixels, with room for its
// headers and colour tables.
constexpr size_t kMaxPictureFileBytes = size_t(kMaxPictureSide) * kMaxPictureSide * 4 + (1 << 20);

// Only the decoder of the format the header was read for may run. SDL_image's general
// loader guesses the format again from the bytes, and a file that begins as a JPEG but
// fails its own test would go on to its other decoders (a vector-graphics one among them).
SDL_Surface* DecodeAs(PictureFormat format, SDL_RWops* stream) {
    switch (format) {
        case PictureFormat::Bmp: return IMG_LoadBMP_RW(stream);
        case PictureFormat::Jpeg: return IMG_LoadJPG_RW(stream);
        case PictureFormat::Png: return IMG_LoadPNG_RW(stream);
    }
    return nullptr;
}

}  // namespace

bool LoadImageFile(const std::string& path, Surface& out, int& errorNumber, std::string& errorText) {
    // Read here rather than by SDL, so a missing or unreadable file reports the
    // system's own error number, and a pipe or a device is never read.
    std::string bytes;
    Error error;
    if (!ReadWholeFile(path, kMaxPictureFileBytes, bytes, error)) {
        errorNumber = error.number;
        errorText = error.description;
        return false;
    }
    return DecodeImage(bytes, out, errorNumber, errorText);
}

bool DecodeImage(const std::string& bytes, Surface& out, int& errorNumber, std::string& errorText) {
    PictureHeader header;
    if (!ReadPictureHeader(bytes, header)) {
        errorNumber = EINVAL;
        errorText = "не рисунок BMP, JPEG или PNG";
        return false;
    }
    if (header.width < 1 || header.height < 1) {
        errorNumber = EINVAL;
        errorText = "рисунок без точек";
        return false;
    }
    if (header.width > kMaxPictureSide || header.height > kMaxPictureSide) {
        errorNumber = EFBIG;
        errorText = "рисунок " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                    " больше 4096 x 4096 точек";
        return false;
    }
    if (header.format == PictureFormat::Png && !PngChunksInside(bytes)) {
        errorNumber = EINVAL;
        errorText = "рисунок PNG обрезан или поврежден";
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SurfacePtr decoded(stream ? DecodeAs(header.format, stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    SurfacePtr pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
    if (!pixels) {
        errorNumber = EINVAL;
        errorText = IMG_GetError();
        return false;
    }
    Surface picture(pixels->w, pixels->h);
    SDL_LockSurface(pixels.get());
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                            size_t(y) * size_t(pixels->pitch));
        uint32_t* dst = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) dst[x] = row[x] & 0x00FFFFFFu;
    }
    SDL_UnlockSurface(pixels.get());
    out = std::move(picture);
    return true;
}

bool SavePngFile(const Surface& picture, const std::string& path) {
    if (picture.Empty() || picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) return false;
    // SDL wants a mutable pointer but only reads the pixels when saving.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels.data()), picture.width,
                                                       picture.height, 32, picture.width * 4,
                                                       SDL_PIXELFORMAT_RGB888));
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

}  // namespace ironfield
