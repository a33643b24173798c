#pragma once
// The sample maps shipped with the game: square grids of kind ids, built
// point-symmetric (every cell mirrors through the centre, with the flag
// colours swapped) so that both sides get the same ground.
#include <cstdint>
#include <string>
#include <vector>

namespace ironfield::assets {

// One route point as the game stores it: the cell, and the hull and turret
// angles of the tank that recorded it.
struct SampleRoutePoint {
    int16_t route = 0;
    int16_t x = 0, y = 0;
    float hullAngle = 0, turretAngle = 0;
};

struct SampleMap {
    std::string name;  // the file name without ".wrp", UTF-8
    int n = 0;         // highest cell index; the grid is (n + 1) x (n + 1)
    std::vector<uint8_t> cells;  // row by row from the top, x fastest
    std::vector<SampleRoutePoint> routes;  // in file order; routes numbered from 1

    uint8_t At(int x, int y) const { return cells[size_t(y) * size_t(n + 1) + size_t(x)]; }
};

std::vector<SampleMap> MakeSampleMaps();

// True when a tank two cells wide can drive from the first green flag to
// every flag and every base without destroying anything.
bool FlagsAndBasesConnected(const SampleMap& map);

// True when every route point can be reached by such a tank from every flag.
bool RoutePointsReachable(const SampleMap& map);

// Whether tanks stop at a cell of this kind.
bool BlocksTanks(uint8_t kind);

}  // namespace ironfield::assets
