#pragma once
// Per-pixel blending arithmetic shared by the frame blend and text stamping.
// Red and blue sit 16 bits apart in one word (mask 0x00FF00FF), green alone in
// another, so two channels are weighed with one multiply. A lane holds value x
// (at most 255 x 255) plus 128; adding x >> 8 and shifting by 8 divides by 255
// rounded to nearest, exactly for every x that can occur, with no division.
#include <cstdint>

namespace ironfield {

constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr uint32_t kRedBlueHalf = 0x00800080u;
constexpr uint32_t kGreenHalf = 0x00008000u;

inline uint32_t Divide255RedBlue(uint32_t lanes) { return ((lanes + ((lanes >> 8) & kRedBlue)) >> 8) & kRedBlue; }
inline uint32_t Divide255Green(uint32_t lane) { return ((lane + ((lane >> 8) & kGreen)) >> 8) & kGreen; }

// (src * a + dst * (255 - a)) / 255 per channel, rounded to nearest.
inline uint32_t BlendPixel(uint32_t dst, uint32_t src, uint32_t a) {
    const uint32_t b = 255 - a;
    uint32_t rb = (src & kRedBlue) * a + (dst & kRedBlue) * b + kRedBlueHalf;
    uint32_t g = (src & kGreen) * a + (dst & kGreen) * b + kGreenHalf;
    return Divide255RedBlue(rb) | Divide255Green(g);
}

}  // namespace ironfield
