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
// lanes. (x + 128 + ((x + 128) >> 8)) >> 8 is x / 255 rounded, exactly. The bits
// that changed are gathered on the way, in the same vector lanes.
IRONFIELD_WIDE_VECTORS
bool BlendBytes(uint8_t* __restrict d, const uint8_t* __restrict s, size_t n, uint32_t a) {
    const auto wa = uint16_t(a), wb = uint16_t(255 - a);
    uint8_t changed = 0;
    for (size_t i = 0; i < n; ++i) {
        auto x = uint16_t(s[i] * wa + d[i] * wb + 128);
        const auto blended = uint8_t((x + (x >> 8)) >> 8);
        changed |= uint8_t(blended ^ d[i]);
        d[i] = blended;
    }
    return changed != 0;
}

bool BlendRow(uint32_t* d, const uint32_t* s, size_t n, uint32_t a) {
    return BlendBytes(reinterpret_cast<uint8_t*>(d), reinterpret_cast<const uint8_t*>(s), n * 4, a);
}

// Rows are compared before they are copied: a row that is already there is only read.
bool CopyRow(uint32_t* d, const uint32_t* s, size_t n) {
    if (std::memcmp(d, s, n * 4) == 0) return false;
    std::memcpy(d, s, n * 4);
    return true;
}

}  // namespace

bool BlendConstant(Surface& dst, const Surface& src, uint8_t alpha) {
    if (alpha == 0 || &dst == &src) return false;
    // Surfaces of different sizes blend over the area they share.
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    if (w <= 0 || h <= 0) return false;
    if (alpha == 255) return CopySurface(dst, src);
    if (dst.width == src.width && dst.height == src.height)
        return BlendRow(dst.pixels.data(), src.pixels.data(), dst.pixels.size(), alpha);
    bool changed = false;
    for (int y = 0; y < h; ++y) changed |= BlendRow(dst.Row(y), src.Row(y), size_t(w), alpha);
    return changed;
}

bool CopySurface(Surface& dst, const Surface& src) {
    if (&dst == &src) return false;
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    bool changed = false;
    for (int y = 0; y < h; ++y) changed |= CopyRow(dst.Row(y), src.Row(y), size_t(std::max(w, 0)));
    return changed;
}

void BlendColor(Surface& dst, Color color, uint8_t alpha) {
    // The colour's share is the same for every pixel: weigh it once.
    const uint32_t p = ToPixel(color), a = alpha, b = 255 - a;
    const uint32_t rbColor = (p & kRedBlue) * a + kRedBlueHalf;
    const uint32_t gColor = (p & kGreen) * a + kGreenHalf;
    for (uint32_t& d : dst.pixels) d = Divide255RedBlue((d & kRedBlue) * b + rbColor) | Divide255Green((d & kGreen) * b + gColor);
}

}  // namespace ironfield
