#pragma once
// Small pure helpers shared by movement, shells, bots, drawing and mouse handling.
// Angles are radians from straight down (+y) toward +x; y grows downward.
#include <cstdint>

#include "base/random.h"

namespace ironfield {

float PointDistance(float x1, float y1, float x2, float y2);

// Strictly inside: a point on an edge is outside.
bool PointInRect(float left, float top, float width, float height, float px, float py);

// Direction from point 1 to point 2 in (0, 2pi]; straight down is 2pi, never 0.
float PointAngle(float x1, float y1, float x2, float y2);

// Sector of the angle from `first` to `second`: 1..4, or 0 when it is not a number.
int16_t HitSide(float first, float second);

// A value in low..high; high comes out slightly less often than the others.
int16_t RandomInt(Random& random, int16_t low, int16_t high);

}  // namespace ironfield
