// The map file (maps/<name>.wrp), read as the battle and the editor load it and as the
// map list reads it for its previews.
#include <cstdio>

#include "fuzz_support.h"
#include "world/map_file.h"
#include "world/map_lookup.h"
#include "world/map_model.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path maps = FuzzFolder() / "maps";
    WriteFuzzFile(maps / "fuzz.wrp", data, size);
    const Log log;
    Random random(1);
    random.FixSeed(1);
    MapState map;
    if (LoadMap(map, random, ClockReading{}, log, maps, "fuzz")) {
        const size_t side = size_t(map.MapWidth) + 1;
        FUZZ_CHECK(map.MapWidth == map.MapHeight && map.MapWidth >= 0 && map.MapWidth <= kMaxMapIndex);
        FUZZ_CHECK(map.MapObjects.size() == side * side + 1);
        FUZZ_CHECK(map.MapGrid.size() == side * side);
        size_t flags = 0, bases = 0;
        for (uint8_t kind : map.MapGrid) {
            flags += kind == 12 || kind == 13;
            bases += kind == 16;
        }
        FUZZ_CHECK(map.SpawnPoints.size() == flags + 1 && map.Bases.size() == bases + 1);
        // Every pixel of the map, and some beyond it, finds its cell's object or none.
        for (float x = -30; x < float(side * kCellSize) + 30; x += 37)
            for (float y = -30; y < float(side * kCellSize) + 30; y += 41) {
                const ObjectIndex found = ObjectAtPoint(map, x, y);
                FUZZ_CHECK(found >= 0 && size_t(found) < map.MapObjects.size());
            }
    }
    int16_t n = 0;
    std::vector<uint8_t> grid;
    if (ReadMapGrid(log, maps, "fuzz", n, grid)) FUZZ_CHECK(grid.size() == size_t(n + 1) * size_t(n + 1));
    return 0;
}
