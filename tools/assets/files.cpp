/*
 * Converts generated Surface pictures into SDL surfaces and writes them as BMP, JPEG or PNG
 * through SDL and SDL_image, or writes raw bytes through an ofstream. Each public writer first
 * creates the target's parent folders, then writes, then turns a failing status into
 * std::runtime_error carrying SDL's error text or the path.
 */
#include "files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace ironfield::assets {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 24-bit copy of the surface, so BMP files come out as plain 24-bit pictures.
SurfacePtr ToSdl(const Surface& s) {
    // Each packed pixel's bits 16..23, 8..15 and 0..7 become the first, second and third byte,
    // which RGB24 stores as red, green and blue; any higher bits are dropped.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!out) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    for (int y = 0; y < s.height; ++y) {
        // Rows are addressed by pitch, not 3 * width, because SDL may pad each row.
        auto* row = static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch);
        for (int x = 0; x < s.width; ++x) {
            uint32_t p = s.At(x, y);
            row[3 * x] = uint8_t(p >> 16);
            row[3 * x + 1] = uint8_t(p >> 8);
            row[3 * x + 2] = uint8_t(p);
        }
    }
    return out;
}

void PrepareFolder(const std::filesystem::path& path) {
    // A bare file name has no parent part, so nothing is created and the file lands in the current
    // folder.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

void Check(int result, const std::filesystem::path& path) {
    if (result != 0) throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
}

}  // namespace

void SaveBmp(const Surface& s, const std::filesystem::path& path) {
    PrepareFolder(path);
    // The temporary SDL copy lives until the end of this full expression, so it is freed only
    // after the save has returned.
    Check(SDL_SaveBMP(ToSdl(s).get(), path.c_str()), path);
}

void SaveJpg(const Surface& s, const std::filesystem::path& path, int quality) {
    PrepareFolder(path);
    Check(IMG_SaveJPG(ToSdl(s).get(), path.c_str(), quality), path);
}

void SavePng(const Surface& s, const std::filesystem::path& path) {
    PrepareFolder(path);
    Check(IMG_SavePNG(ToSdl(s).get(), path.c_str()), path);
}

void SaveBytes(const std::vector<uint8_t>& bytes, const std::filesystem::path& path) {
    PrepareFolder(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches a failed open, write or
    // flush.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace ironfield::assets
