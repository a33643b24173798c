/*
 * Draws a tank from its outline data at a given pose. PolarOffset places each point, and
 * TurretPivot finds the turret's centre from the hull pose. DrawTankShape draws hull, turret,
 * marker and detail circles through them, with every shape length multiplied by the pose scale.
 * KeyTankShape adds the same shape inputs to a PictureKey.
 */
#include "view/tank_shape.h"

#include <cmath>

#include "render/raster.h"

namespace ironfield {
namespace {

// Segments between points 0-1, 2-3, ... of an outline turned by `base` around `origin`.
void DrawOutline(Surface& target, const std::vector<ShapePoint>& shape, ShapeXY origin, float scale, float base,
                 int lineWidth, Color color) {
    for (size_t k = 0; k + 1 < shape.size(); k += 2) {
        // Radii are scaled but angles are not, so Scale 3 triples the outline about its origin.
        const ShapeXY a = PolarOffset(origin, shape[k].Radius * scale, shape[k].Angle + base);
        const ShapeXY b = PolarOffset(origin, shape[k + 1].Radius * scale, shape[k + 1].Angle + base);
        DrawLine(target, a.X, a.Y, b.X, b.Y, color, lineWidth);
    }
}

}  // namespace

ShapeXY PolarOffset(ShapeXY from, float distance, float angle) {
    // Angle 0 points along +Y: distance 10 at angle 0 from (5, 5) gives (5, 15).
    return {from.X + distance * std::sin(angle), from.Y + distance * std::cos(angle)};
}

ShapeXY TurretPivot(const Tank& tank, const TankPose& pose) {
    // The pivot lies along PivotAngle plus the hull angle, at PivotDistance times the scale.
    return PolarOffset(pose.Centre, static_cast<float>(tank.PivotDistance) * pose.Scale,
                       tank.PivotAngle + pose.HullAngle);
}

void DrawTankShape(Surface& target, const Tank& tank, const TankPose& pose, int lineWidth, Color color) {
    DrawOutline(target, tank.HullShape, pose.Centre, pose.Scale, pose.HullAngle, lineWidth, color);
    const ShapeXY pivot = TurretPivot(tank, pose);
    DrawOutline(target, tank.TurretShape, pivot, pose.Scale, pose.TurretAngle, lineWidth, color);
    if (tank.MarkerShown) {
        DrawCircle(target, pivot.X, pivot.Y, static_cast<float>(tank.MarkerSize) * pose.Scale, color, lineWidth);
    }
    for (const DetailPoint& d : tank.DetailPoints) {
        // Detail circles turn with the turret angle even when measured from the centre.
        const ShapeXY at = PolarOffset(d.FromPivot ? pivot : pose.Centre, static_cast<float>(d.Distance) * pose.Scale,
                                       d.Angle + pose.TurretAngle);
        DrawCircle(target, at.X, at.Y, static_cast<float>(d.Width) * pose.Scale, color, lineWidth);
    }
}

void KeyTankShape(const Tank& tank, PictureKey& key) {
    for (const std::vector<ShapePoint>* outline : {&tank.HullShape, &tank.TurretShape}) {
        // Each outline's size comes before its points, so points cannot shift between hull and
        // turret without changing the key.
        key.Add(uint64_t(outline->size()));
        for (const ShapePoint& p : *outline) key.Add(p.Angle).Add(p.Radius);
    }
    key.Add(tank.PivotAngle).Add(tank.PivotDistance).Add(tank.MarkerShown).Add(tank.MarkerSize);
    key.Add(uint64_t(tank.DetailPoints.size()));
    for (const DetailPoint& d : tank.DetailPoints) key.Add(d.Angle).Add(d.Distance).Add(d.Width).Add(d.FromPivot);
}

}  // namespace ironfield
