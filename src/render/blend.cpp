#include <algorithm>
#include <cstring>

#include "render/blend_lanes.h"
#include "render/raster.h"

namespace ironfield {

namespace {

// A plain loop over whole rows so that the compiler vectorises it.
void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, size_t n, uint32_t a) {
    for (size_t i = 0; i < n; ++i) d[i] = BlendPixel(d[i], s[i], a);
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
