/*
 * Classifies a point against a side view of a tank made of simple shapes. It tests the barrel,
 * then the turret, hull and track in turn, so each earlier part covers the later ones.
 */
#include "tank_shape.h"

#include <cmath>
#include <vector>

namespace ironfield::assets {

TankPart TankPartAt(Pt p, Pt ground, float scale) {
    // The point moves into tank units, with the origin on the ground under the track's middle and
    // y growing downward.
    Pt q{(p.x - ground.x) / scale, (p.y - ground.y) / scale};
    static const std::vector<Pt> hull = {{-54, -20}, {-44, -34}, {46, -34}, {58, -20}};
    static const std::vector<Pt> turret = {{-26, -34}, {-20, -50}, {14, -50}, {24, -34}};
    if (q.x >= 10 && q.x <= 80 && q.y >= -46 && q.y <= -40) return TankPart::Barrel;
    if (q.x >= 74 && q.x <= 82 && q.y >= -48 && q.y <= -38) return TankPart::Barrel;
    if (InsidePolygon(turret, q)) return TankPart::Turret;
    if (InsidePolygon(hull, q)) return TankPart::Hull;
    // The track: a stadium along the ground with five road wheels inside.
    if (SegmentDistance(q, {-40, -10}, {40, -10}) <= 10) {
        for (int i = -2; i <= 2; ++i)
            if (std::hypot(q.x - 18.0f * float(i), q.y + 9) < 6.5f) return TankPart::Wheel;
        return TankPart::Track;
    }
    return TankPart::None;
}

}  // namespace ironfield::assets
