#pragma once
// The white rings round the bases on the pre-rendered map. They never move, so they
// are drawn whole once on a new map surface and afterwards only where something was
// painted over them (a cell drawn again, a track mark, a route point's marker): a map
// with a base in every cell costs no more a frame than what changed.
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "world/map_model.h"

namespace ironfield {

// Where the map surface was painted over since the rings were last drawn, by tiles.
struct RingRepairs {
    bool whole = true;  // a new surface: every ring is still to be drawn
    int tilesX = 0, tilesY = 0;
    std::vector<uint8_t> painted;  // one flag per tile, row by row
    bool any = false;
};

// Pixels [x1, x2) x [y1, y2) of the map surface were painted over.
void MarkPainted(RingRepairs& repairs, const Surface& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2);

// The rings of every base still to be captured, where they are due (see above).
void RepairBaseRings(RingRepairs& repairs, Surface& surface, const MapState& map);

}  // namespace ironfield
