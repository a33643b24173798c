#pragma once
// What a player meets at a sample map's flags: every green flag in the upper part of
// the map facing open ground below it, every red flag in the lower part facing open
// ground above it (team 1 starts facing down the map, team 2 up), no flag near a
// border, and every tank shown whole when the view is centred on it at the start:
// on the screen, clear of the HUD and of the start countdown's statistics table.
#include <string>

#include "sample_maps.h"

namespace ironfield::assets {

// Cells of open ground a tank on a flag has straight ahead, at the least.
constexpr int kOpenCellsAhead = 6;
// Cells between a flag and every border, at the least.
constexpr int kFlagBorderCells = 5;

// Why the map's flags do not do, or empty when they do.
std::string SpawnProblem(const SampleMap& map);

}  // namespace ironfield::assets
