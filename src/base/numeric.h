#pragma once
// The game's number conversions, in one place so nobody re-derives them:
// "rounded" is half to even, "integer part" is floor, and the angle constants
// are the exact figures the game was tuned with.
#include <cmath>
#include <cstdint>

namespace ironfield {

constexpr float kPi = 3.14159f;
constexpr float kTwoPi = 6.28318f;

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
inline int32_t RoundHalfEven(double v) {
    double r = std::floor(v);
    double diff = v - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<int32_t>(r);
}

// Integer part as the game means it: rounds toward minus infinity.
inline int32_t FloorInt(double v) { return static_cast<int32_t>(std::floor(v)); }

// Flags are bool in memory and the 16-bit -1 / 0 in files.
inline int16_t FlagToFile(bool b) { return b ? int16_t(-1) : int16_t(0); }
inline bool FlagFromFile(int16_t v) { return v != 0; }

}  // namespace ironfield
