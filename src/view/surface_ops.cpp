#include "view/surface_ops.h"

#include <algorithm>
#include <cmath>

#include "render/raster.h"

namespace ironfield {

namespace {

// Track marks darken the ground they cross: a 15-pixel pen ANDed in dark grey.
constexpr Color kTrackColour = Rgb(48, 48, 48);
constexpr int kTrackWidth = 15;

void DrawTrackMark(MapView& view, float x1, float y1, float x2, float y2) {
    DrawLine(view.MapSurface, x1, y1, x2, y2, kTrackColour, kTrackWidth, PenMode::Mask);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // The pen reaches half its width and a pixel of rounding past the ends.
    const double reach = kTrackWidth / 2 + 2;
    MarkPainted(view.rings, view.MapSurface, int64_t(std::clamp(std::min(x1, x2) - reach, -1e9, 1e9)),
                int64_t(std::clamp(std::min(y1, y2) - reach, -1e9, 1e9)),
                int64_t(std::clamp(std::max(x1, x2) + reach + 1, -1e9, 1e9)),
                int64_t(std::clamp(std::max(y1, y2) + reach + 1, -1e9, 1e9)));
}

}  // namespace

void ApplySurfaceOps(MapView& view, const MapState& map, const Resources& resources, const BattleEvents& events) {
    for (const SurfaceOp& op : events.surface) {
        if (op.kind == SurfaceOp::Kind::RedrawCell)
            RedrawCell(view, map, resources, op.object);
        else
            DrawTrackMark(view, op.x1, op.y1, op.x2, op.y2);
        ++view.Changes;
    }
}

}  // namespace ironfield
