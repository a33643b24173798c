#pragma once
// A tank seen from the side, facing right, for the emblem and the backdrop.
#include "canvas.h"

namespace ironfield::assets {

enum class TankPart { None, Track, Wheel, Hull, Turret, Barrel };

// Which part of the tank covers point p, for a tank whose tracks rest on the
// ground at `ground` (the middle of the track's bottom edge), `scale` pixels
// per unit; the tank is about 136 units long and 50 tall.
TankPart TankPartAt(Pt p, Pt ground, float scale);

}  // namespace ironfield::assets
