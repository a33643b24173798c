#pragma once
// Route points for the sample maps, laid out the way a map maker records them by
// driving: along a way that a tank fits through, a point every few cells, each
// with the heading the tank had there.
#include <cstdint>
#include <vector>

#include "sample_maps.h"

namespace ironfield::assets {

struct CellXY {
    int x = 0, y = 0;
};

// Plans the way through `vias` (cells, in driving order) and records a point
// about every five cells of it, the last via included. The route's number is
// left to the caller.
std::vector<SampleRoutePoint> RecordRoute(const SampleMap& map, const std::vector<CellXY>& vias);

// Clears what stops tanks (but the border walls) within `halfWidth` cells of
// every leg between two points of a route: the bots' rules steer straight for
// the next point and cannot find their way round an obstacle.
void ClearLanes(SampleMap& map, float halfWidth);

// The map's route points as the game's maps/<name>.wpb holds them.
std::vector<uint8_t> RoutePointBytes(const SampleMap& map);

}  // namespace ironfield::assets
