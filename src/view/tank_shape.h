#pragma once
// Tanks have no pictures: they are drawn as line segments and circles from their
// outline points and angles, so every hull and turret rotation comes out exact.
// The battle and the tank screen's large preview draw through the same routine.
#include "base/color.h"
#include "platform/surface.h"
#include "render/picture_key.h"
#include "tanks/tank.h"

namespace ironfield {

struct ShapeXY {
    float X = 0;
    float Y = 0;
};

// Where and how large a tank is drawn: its centre on the target, a factor for
// every length, and its hull and absolute turret angles.
struct TankPose {
    ShapeXY Centre;
    float Scale = 1;
    float HullAngle = 0;
    float TurretAngle = 0;
};

// from + distance (sin angle, cos angle).
ShapeXY PolarOffset(ShapeXY from, float distance, float angle);

// The turret pivot of the tank in that pose.
ShapeXY TurretPivot(const Tank& tank, const TankPose& pose);

// Hull and turret segments (points taken in pairs, an odd last point ignored), the
// marker circle around the pivot when the type shows one, and the detail circles;
// all with one pen width and one colour.
void DrawTankShape(Surface& target, const Tank& tank, const TankPose& pose, int lineWidth, Color color);
// What the shape is drawn from, besides the pose, pen and colour its caller gives.
void KeyTankShape(const Tank& tank, PictureKey& key);

}  // namespace ironfield
