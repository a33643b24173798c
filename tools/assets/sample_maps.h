#pragma once
// The sample maps shipped with the game: square grids of kind ids, built
// point-symmetric (every cell mirrors through the centre, with the flag
// colours swapped) so that both sides get the same ground.
#include <cstdint>
#include <string>
#include <vector>

namespace ironfield::assets {

struct SampleMap {
    std::string name;  // the file name without ".wrp", UTF-8
    int n = 0;         // highest cell index; the grid is (n + 1) x (n + 1)
    std::vector<uint8_t> cells;  // row by row from the top, x fastest

    uint8_t At(int x, int y) const { return cells[size_t(y) * size_t(n + 1) + size_t(x)]; }
};

std::vector<SampleMap> MakeSampleMaps();

// True when a tank two cells wide can drive from the first green flag to
// every flag and every base without destroying anything.
bool FlagsAndBasesConnected(const SampleMap& map);

}  // namespace ironfield::assets
