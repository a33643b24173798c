/*
 * Plane geometry and random helpers. Distances are computed in double and returned as float.
 * Angles follow the header's convention, with straight down as 2pi. HitSide splits the turn from
 * one angle to another into four quarter sectors.
 */
#include "world/geometry.h"

#include <cmath>

#include "base/numeric.h"

namespace ironfield {

float PointDistance(float x1, float y1, float x2, float y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return static_cast<float>(std::fabs(std::sqrt(dx * dx + dy * dy)));
}

bool PointInRect(float left, float top, float width, float height, float px, float py) {
    const float right = left + width;
    const float bottom = top + height;
    return left < px && px < right && top < py && py < bottom;
}

float PointAngle(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    // Level points: with x2 right of x1 the angle is pi/2, otherwise 3pi/2; two equal points also
    // give 3pi/2.
    if (dy == 0) return dx < 0 ? kPi / 2 : kPi / 2 + kPi;
    const double slope = std::atan(static_cast<double>(dx / dy));
    if (dy > 0) return static_cast<float>(slope + kPi);
    if (dx < 0) return static_cast<float>(slope);
    return static_cast<float>(slope + kTwoPi);
}

int16_t HitSide(float first, float second) {
    float rel = second - first;
    if (rel < 0) rel = rel + kTwoPi;
    // Quarter turns centred on 0, pi/2, pi and 3pi/2 give 4, 1, 3 and 2; rel = 1.0 gives 1. A NaN
    // fails every comparison and falls through to 0.
    if (rel < 0.7853f || rel >= 5.4976f) return 4;
    if (rel >= 0.7853f && rel < 2.3561f) return 1;
    if (rel >= 2.3561f && rel < 3.9268f) return 3;
    if (rel >= 3.9268f && rel < 5.4976f) return 2;
    return 0;
}

int16_t RandomInt(Random& random, int16_t low, int16_t high) {
    // The span is taken in 32 bits, so low..high may cover the whole 16-bit range.
    const int32_t span = int32_t(high) - int32_t(low);
    const double r = random.Next();
    // For r below 1, low = 1 and high = 3 give span 2 and floor(r * 2.999) in 0..2, so 1..3; high
    // needs r of at least 2 / 2.999.
    return static_cast<int16_t>(FloorInt(r * (span + 0.999)) + low);
}

}  // namespace ironfield
