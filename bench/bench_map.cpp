// The map's costs: pre-rendering a 251 x 251 map against a plain copy of as many
// bytes, look-ups by pixel on a small and a large map, and loading a large map
// with its surface end to end, with the memory it holds.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bots/waypoints.h"
#include "world/map_file.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"
#include "world/map_model.h"
#include "view/map_view.h"

namespace ironfield {
namespace {

// Gives every kind one plain 25 x 25 texture and each of the five damage stages one crash texture,
// each a solid colour that differs by kind or stage, so the surface build has a picture for any
// cell and stage.
Resources CellPictures() {
    Resources res;
    for (int kind = 1; kind <= kKindCount; ++kind) res.TextureObj.emplace_back(25, 25, uint32_t(kind) * 0x010203);
    for (int stage = 1; stage <= 5; ++stage) res.TextureCrash.emplace_back(25, 25, 0xFFFFFF - uint32_t(stage) * 0x202020);
    return res;
}

// A 251 x 251 map of every kind, every seventh cell damaged.
MapState BigMap(int16_t n) {
    MapState map;
    Random random;
    map.MapWidth = map.MapHeight = n;
    NewMap(map, random, ClockReading{}, Log{});
    // Index 0 is left untouched; the loop rewrites objects 1 onward.
    for (size_t i = 1; i < map.MapObjects.size(); ++i) {
        MapObject& o = map.MapObjects[i];
        // Kinds cycle through 1 to kKindCount as i runs on, so every kind appears.
        const MapObject record = NewMapObjectRecord(int(i % kKindCount) + 1);
        // The fresh record overwrites the whole object, so its cell is saved first and put back,
        // with the pixel position rebuilt as 25 pixels a cell.
        const int16_t cx = o.CellX, cy = o.CellY;
        o = record;
        o.CellX = cx, o.CellY = cy;
        o.X = float(cx * 25), o.Y = float(cy * 25);
        // Every seventh object gets a stage from 1 to 5, matching the five crash textures: i = 7
        // gives stage 7 % 5 + 1 = 3, i = 14 gives stage 5.
        o.DamageStage = int16_t(i % 7 == 0 ? i % 5 + 1 : 0);
    }
    return map;
}

void BM_BuildMapSurface251(benchmark::State& state) {
    MapState map = BigMap(250);
    MapView view;
    const Resources res = CellPictures();
    for (auto _ : state) {
        BuildMapSurface(view, map, res);
        benchmark::DoNotOptimize(view.MapSurface.pixels.data());
    }
    // Four bytes a pixel, so the throughput reads directly against the plain copy below.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(view.MapSurface.pixels.size() * 4));
}
BENCHMARK(BM_BuildMapSurface251)->Unit(benchmark::kMillisecond);

void BM_MemcpySurfaceBytes251(benchmark::State& state) {
    // 251 cells of 25 pixels each way at 4 bytes a pixel: 6275 x 6275 x 4 = 157,502,500 bytes, the
    // size of the surface built above.
    const size_t bytes = size_t(251 * 25) * size_t(251 * 25) * 4;
    std::vector<uint32_t> from(bytes / 4, 0x123456), to(bytes / 4, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpySurfaceBytes251)->Unit(benchmark::kMillisecond);

void BM_ObjectAtPoint(benchmark::State& state) {
    const int16_t n = int16_t(state.range(0));
    MapState map;
    Random random;
    map.MapWidth = map.MapHeight = n;
    NewMap(map, random, ClockReading{}, Log{});
    std::vector<float> points(4096);
    // Points spread over the whole pixel extent of the map, (n + 1) x 25 on each side.
    for (float& p : points) p = random.Next() * float((n + 1) * 25);
    size_t i = 0;
    for (auto _ : state) {
        // x and y come from neighbouring entries, and masking with 4095 wraps the index since the
        // table holds 4096 values.
        benchmark::DoNotOptimize(ObjectAtPoint(map, points[i & 4095], points[(i + 1) & 4095]));
        ++i;
    }
}
BENCHMARK(BM_ObjectAtPoint)->Arg(50)->Arg(250);

void BM_LoadAndBuild251(benchmark::State& state) {
    // The folder is named by the process id, so runs at the same time do not share a file; it is
    // removed at the end.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-map-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "big.wrp", std::ios::binary);
        // 63,001 bytes, that is 251 x 251, one kind per cell cycling through every kind.
        for (int i = 0; i < 63001; ++i) out.put(char(i % kKindCount + 1));
    }
    const Resources res = CellPictures();
    Random random;
    MapState map;
    MapView view;
    for (auto _ : state) {
        if (!LoadMap(map, random, ClockReading{}, Log{}, dir, "big")) state.SkipWithError("load failed");
        BuildMapSurface(view, map, res);
        benchmark::DoNotOptimize(view.MapSurface.pixels.data());
    }
    // Capacities, not sizes, are summed, since they are what the map actually holds in memory.
    size_t held = view.MapSurface.pixels.capacity() * 4 + map.MapGrid.capacity() +
                  map.MapObjectOrder.capacity() * sizeof(ObjectIndex) + map.CellIndex.capacity() * sizeof(ObjectIndex) +
                  map.MapObjects.capacity() * sizeof(MapObject);
    for (const MapObject& o : map.MapObjects) {
        // Keys longer than the in-place buffer live on the heap.
        if (o.KindKey.capacity() > 15) held += o.KindKey.capacity() + 1;
        if (o.DestroyOverlay.capacity() > 15) held += o.DestroyOverlay.capacity() + 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["map_bytes"] = double(held);
    state.counters["surface_bytes"] = double(view.MapSurface.pixels.capacity() * 4);
    state.counters["objects_bytes"] = double(map.MapObjects.capacity() * sizeof(MapObject));
    // On Linux ru_maxrss is in kilobytes, hence the factor of 1024.
    state.counters["max_rss_bytes"] = double(usage.ru_maxrss) * 1024;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAndBuild251)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
