// A page of the map list: three previews of 251 x 251 maps, drawn from their files
// without building the maps or their surfaces.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "view/map_previews.h"
#include "world/map_kinds.h"
#include "world/map_model.h"

namespace ironfield {
namespace {

void BM_PreviewPage251(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-previews-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"a.wrp", "b.WRP", "c.wrp"}) {
        std::ofstream out(dir / name, std::ios::binary);
        for (int i = 0; i < 251 * 251; ++i) out.put(char(i % kKindCount + 1));
    }
    MapState map;
    MapList list;
    for (auto _ : state) {
        list.SelectedMap = NextMapIndex(list);  // paging on, as the ">" button does
        ListMaps(list, map, Log{}, dir);
        benchmark::DoNotOptimize(list.Map_Preview_Sel.pixels.data());
    }
    // The map surface belongs to the view and a preview never reaches it; what a
    // preview may not build either is the map's objects and grid.
    if (map.MapWidth != 250 || map.MapObjects.size() != 1) state.SkipWithError("a preview built a map");
    state.counters["map_bytes"] = double(map.MapObjects.capacity() * sizeof(MapObject) + map.MapGrid.capacity());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreviewPage251)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
