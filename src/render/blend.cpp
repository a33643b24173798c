#include <algorithm>
#include <cstring>

#include "render/blend_lanes.h"
#include "render/raster.h"

namespace ironfield {

namespace {

// Where the machine may have wider vector units, the loop is compiled for them
// too and the best copy picked at load time.
#if defined(__x86_64__) && defined(__GNUC__)
#define IRONFIELD_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define IRONFIELD_WIDE_VECTORS
#endif

// Byte by byte in 16-bit arithmetic (the unused top byte stays 0): this form
// vectorises into native 16-bit multiplies, several times faster than 32-bit
// lanes. (x + 128 + ((x + 128) >> 8)) >> 8 is x / 255 rounded, exactly.
IRONFIELD_WIDE_VECTORS
void BlendBytes(uint8_t* __restrict d, const uint8_t* __restrict s, size_t n, uint32_t a) {
    const auto wa = uint16_t(a), wb = uint16_t(255 - a);
    for (size_t i = 0; i < n; ++i) {
        auto x = uint16_t(s[i] * wa + d[i] * wb + 128);
        d[i] = uint8_t((x + (x >> 8)) >> 8);
    }
}

void BlendRow(uint32_t* d, const uint32_t* s, size_t n, uint32_t a) {
    BlendBytes(reinterpret_cast<uint8_t*>(d), reinterpret_cast<const uint8_t*>(s), n * 4, a);
}

}  // namespace

void BlendConstant(Surface& dst, const Surface& src, uint8_t alpha) {
    if (alpha == 0 || &dst == &src) return;
    // Surfaces of different sizes blend over the area they share.
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    if (w <= 0 || h <= 0) return;
    if (alpha == 255) {
        for (int y = 0; y < h; ++y) std::memcpy(dst.Row(y), src.Row(y), size_t(w) * 4);
        return;
    }
    if (dst.width == src.width && dst.height == src.height) {
        BlendRow(dst.pixels.data(), src.pixels.data(), dst.pixels.size(), alpha);
        return;
    }
    for (int y = 0; y < h; ++y) BlendRow(dst.Row(y), src.Row(y), size_t(w), alpha);
}

void BlendColor(Surface& dst, Color color, uint8_t alpha) {
    // The colour's share is the same for every pixel: weigh it once.
    const uint32_t p = ToPixel(color), a = alpha, b = 255 - a;
    const uint32_t rbColor = (p & kRedBlue) * a + kRedBlueHalf;
    const uint32_t gColor = (p & kGreen) * a + kGreenHalf;
    for (uint32_t& d : dst.pixels) d = Divide255RedBlue((d & kRedBlue) * b + rbColor) | Divide255Green((d & kGreen) * b + gColor);
}

}  // namespace ironfield
