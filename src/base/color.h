#pragma once
#include <cstdint>

namespace ironfield {

// A colour as the game stores it: red in the low byte (red + 256 green + 65536 blue).
using Color = uint32_t;

constexpr Color Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
constexpr uint32_t RedOf(Color c) { return c & 255; }
constexpr uint32_t GreenOf(Color c) { return (c >> 8) & 255; }
constexpr uint32_t BlueOf(Color c) { return (c >> 16) & 255; }

// Surface pixels are 0x00RRGGBB; these convert between the two orders.
constexpr uint32_t ToPixel(Color c) { return (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c); }
constexpr Color FromPixel(uint32_t p) { return Rgb((p >> 16) & 255, (p >> 8) & 255, p & 255); }

// The palette of the interface.
constexpr Color ColorText = Rgb(128, 192, 225);
constexpr Color ColorFill = Rgb(0, 32, 64);
constexpr Color ColorFrame = Rgb(128, 192, 225);
constexpr Color ColorShadow = Rgb(16, 32, 64);
constexpr Color ColorTextActive = Rgb(192, 225, 255);
constexpr Color ColorFillActive = Rgb(64, 128, 192);
constexpr Color ColorFrameActive = Rgb(192, 225, 255);
constexpr Color ColorGreyDark = Rgb(64, 64, 64);
constexpr Color ColorTextDisabled = Rgb(16, 32, 64);
constexpr Color ColorFillDisabled = Rgb(8, 16, 32);
constexpr Color ColorErrorText = Rgb(255, 192, 192);
constexpr Color ColorErrorFill = Rgb(64, 0, 0);
constexpr Color ColorErrorFrame = Rgb(255, 0, 0);

}  // namespace ironfield
