/*
 * Keeps the base rings on the map surface. MarkPainted records the 32-pixel tiles painted since
 * the last repair. RepairBaseRings does one of two things: when the record is marked whole (a new
 * surface, or a size change seen by MarkPainted), it draws every ring in full. Otherwise it
 * redraws each ring clipped to the painted tiles it crosses and then clears the record. Marks from
 * several MarkPainted calls add up until the next repair.
 */
#include "view/base_rings.h"

#include <algorithm>

#include "render/raster.h"

namespace ironfield {

namespace {

constexpr int kTile = 32;
constexpr float kRingRadius = 250;
constexpr int kRingPen = 5;
// No pixel of a ring lies farther than this from its centre.
constexpr int kRingReach = 253;
// Nor nearer than this.
constexpr int kRingHole = 246;
constexpr Color kWhite = Rgb(255, 255, 255);

// False when no pixel of the tile lies in the ring: the whole tile is inside its hole
// or outside it (by a pixel to spare either way).
bool RingCrossesTile(int64_t cx, int64_t cy, int tx, int ty) {
    // The tile's first and last pixel on each axis, measured from the ring centre.
    const int64_t x0 = int64_t(tx) * kTile - cx, x1 = x0 + kTile - 1;
    const int64_t y0 = int64_t(ty) * kTile - cy, y1 = y0 + kTile - 1;
    // On an interval from a to b, nearest gives the distance of its point closest to 0 (0 when the
    // interval spans 0), and farthest gives the larger end distance. For x0 = -10 and x1 = 21
    // these are 0 and 21.
    auto nearest = [](int64_t a, int64_t b) { return a > 0 ? a : b < 0 ? -b : 0; };
    auto farthest = [](int64_t a, int64_t b) { return std::max(a < 0 ? -a : a, b < 0 ? -b : b); };
    const int64_t nx = nearest(x0, x1), ny = nearest(y0, y1), fx = farthest(x0, x1), fy = farthest(y0, y1);
    return nx * nx + ny * ny <= kRingReach * kRingReach && fx * fx + fy * fy >= kRingHole * kRingHole;
}

// Division truncates toward zero, and the clamp keeps off-surface pixels on the edge tiles.
int TileOf(int64_t pixel, int tiles) { return int(std::clamp<int64_t>(pixel / kTile, 0, tiles - 1)); }

// Sums of painted tiles over every rectangle of tiles from the top-left, with a zero
// row and column in front: any tile of a ring's square is found at once.
std::vector<int32_t> PaintedSums(const RingRepairs& r) {
    // A summed-area table one larger on each side, so the sum over any tile rectangle takes four
    // lookups.
    const int w = r.tilesX + 1;
    std::vector<int32_t> sums(size_t(w) * size_t(r.tilesY + 1), 0);
    for (int ty = 0; ty < r.tilesY; ++ty)
        for (int tx = 0; tx < r.tilesX; ++tx)
            sums[size_t(ty + 1) * size_t(w) + size_t(tx + 1)] = r.painted[size_t(ty) * size_t(r.tilesX) + size_t(tx)] +
                                                                 sums[size_t(ty) * size_t(w) + size_t(tx + 1)] +
                                                                 sums[size_t(ty + 1) * size_t(w) + size_t(tx)] -
                                                                 sums[size_t(ty) * size_t(w) + size_t(tx)];
    return sums;
}

void Reset(RingRepairs& repairs, const Surface& surface) {
    // Partial tiles count: a width of 100 pixels makes 4 tiles.
    repairs.tilesX = (surface.width + kTile - 1) / kTile;
    repairs.tilesY = (surface.height + kTile - 1) / kTile;
    repairs.painted.assign(size_t(repairs.tilesX) * size_t(repairs.tilesY), 0);
    repairs.any = false;
}

}  // namespace

void MarkPainted(RingRepairs& repairs, const Surface& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (repairs.whole) return;
    // When the surface size no longer matches the tiles, the next repair draws everything.
    if (repairs.tilesX != (surface.width + kTile - 1) / kTile || repairs.tilesY != (surface.height + kTile - 1) / kTile) {
        repairs.whole = true;
        return;
    }
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, surface.width);
    y2 = std::min<int64_t>(y2, surface.height);
    if (x1 >= x2 || y1 >= y2) return;
    // x2 and y2 are exclusive, hence the last pixel is x2 - 1.
    for (int ty = TileOf(y1, repairs.tilesY); ty <= TileOf(y2 - 1, repairs.tilesY); ++ty)
        for (int tx = TileOf(x1, repairs.tilesX); tx <= TileOf(x2 - 1, repairs.tilesX); ++tx)
            repairs.painted[size_t(ty) * size_t(repairs.tilesX) + size_t(tx)] = 1;
    repairs.any = true;
}

void RepairBaseRings(RingRepairs& repairs, Surface& surface, const MapState& map) {
    // Reset clears the flags and sizes the tiles to the current surface, and each ring is drawn
    // once in full.
    if (repairs.whole) {
        Reset(repairs, surface);
        repairs.whole = false;
        for (size_t i = 1; i < map.Bases.size(); ++i) {
            const Base& base = map.Bases[i];
            if (base.CaptureLimit <= 0) continue;
            // The centre is 12 pixels into the base's cell on each axis.
            DrawCircle(surface, float(base.CellX * kCellSize + 12), float(base.CellY * kCellSize + 12), kRingRadius,
                       kWhite, kRingPen);
        }
        return;
    }
    if (!repairs.any || surface.Empty()) return;
    const std::vector<int32_t> sums = PaintedSums(repairs);
    const int w = repairs.tilesX + 1;
    auto paintedIn = [&](int tx0, int ty0, int tx1, int ty1) {
        return sums[size_t(ty1 + 1) * size_t(w) + size_t(tx1 + 1)] - sums[size_t(ty0) * size_t(w) + size_t(tx1 + 1)] -
                   sums[size_t(ty1 + 1) * size_t(w) + size_t(tx0)] + sums[size_t(ty0) * size_t(w) + size_t(tx0)] >
               0;
    };
    for (size_t i = 1; i < map.Bases.size(); ++i) {
        const Base& base = map.Bases[i];
        if (base.CaptureLimit <= 0) continue;
        const int64_t cx = int64_t(base.CellX) * kCellSize + 12, cy = int64_t(base.CellY) * kCellSize + 12;
        // A ring whose whole square lies off the surface is skipped.
        if (cx + kRingReach < 0 || cy + kRingReach < 0 || cx - kRingReach >= surface.width ||
            cy - kRingReach >= surface.height)
            continue;
        const int tx0 = TileOf(cx - kRingReach, repairs.tilesX), tx1 = TileOf(cx + kRingReach, repairs.tilesX);
        const int ty0 = TileOf(cy - kRingReach, repairs.tilesY), ty1 = TileOf(cy + kRingReach, repairs.tilesY);
        // The ring's square of tiles is skipped at once when none of its tiles were painted.
        if (!paintedIn(tx0, ty0, tx1, ty1)) continue;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx)
                if (repairs.painted[size_t(ty) * size_t(repairs.tilesX) + size_t(tx)] && RingCrossesTile(cx, cy, tx, ty))
                    DrawCircleWithin(surface, float(cx), float(cy), kRingRadius, kWhite, kRingPen, tx * kTile,
                                     ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile);
    }
    // Every flag is cleared, including those on tiles no ring crosses.
    std::fill(repairs.painted.begin(), repairs.painted.end(), 0);
    repairs.any = false;
}

}  // namespace ironfield
