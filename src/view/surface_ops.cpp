#include "view/surface_ops.h"

#include "render/raster.h"

namespace ironfield {

namespace {

// Track marks darken the ground they cross: a 15-pixel pen ANDed in dark grey.
constexpr Color kTrackColour = Rgb(48, 48, 48);
constexpr int kTrackWidth = 15;

}  // namespace

void ApplySurfaceOps(MapView& view, const MapState& map, const Resources& resources, const BattleEvents& events) {
    for (const SurfaceOp& op : events.surface) {
        if (op.kind == SurfaceOp::Kind::RedrawCell)
            RedrawCell(view, map, resources, op.object);
        else
            DrawLine(view.MapSurface, op.x1, op.y1, op.x2, op.y2, kTrackColour, kTrackWidth, PenMode::Mask);
        ++view.Changes;
    }
}

}  // namespace ironfield
