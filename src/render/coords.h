#pragma once
// Turning the game's float coordinates into pixel coordinates.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numeric.h"

namespace ironfield {

// Far outside any surface but small enough that products of two coordinates
// stay exact in 64 bits; a point beyond it is pulled in to the limit.
constexpr double kCoordLimit = double(1 << 22);

// Rounds half to even; false for NaN, which draws nothing.
inline bool PixelCoord(double v, int32_t& out) {
    if (std::isnan(v)) return false;
    out = RoundHalfEven(std::clamp(v, -kCoordLimit, kCoordLimit));
    return true;
}

}  // namespace ironfield
