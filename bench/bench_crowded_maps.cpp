// Maps a map maker can fill to the brim: a base in every cell of the largest map, and
// the most route points a file holds. One frame of a battle on them (its logic tick,
// the cells and track marks it repaints, and its drawing) must stay inside the normal
// frame budget: under 28 ms, for 35 frames a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "bench_support.h"
#include "bots/waypoints.h"
#include "platform/back_buffer.h"
#include "tanks/actions.h"
#include "view/base_capture_drawing.h"
#include "view/map_view.h"
#include "view/surface_ops.h"
#include "view/tank_drawing.h"
#include "world/map_kinds.h"

namespace ironfield {
namespace {

// The largest map, every cell a base but for ten flags in the middle; with route points
// the bots drive, and every tank leaves track marks.
BattleSim BasesEverywhere() {
    BattleSim sim;
    sim.random.FixSeed(3);
    const int side = kMaxMapIndex + 1;
    std::vector<uint8_t> grid(size_t(side) * size_t(side), KindBase);
    for (int i = 0; i < 5; ++i) {
        grid[size_t(120 * side + 118 + 4 * i)] = KindSpawnGreen;
        grid[size_t(126 * side + 118 + 4 * i)] = KindSpawnRed;
    }
    MapFromGrid(sim.map, sim.random, ClockReading{}, Log{}, kMaxMapIndex, grid);
    AddWaypoint(sim.bots, Log{}, 125, 123, 0, 0, 0, 1, 0);
    AddWaypoint(sim.bots, Log{}, 140, 123, 0, 0, 0, 1, 0);
    BattleEvents events;
    StartBattle(sim, BattleChoice{"Игрок", 1, 20}, events);
    DriveAsInTheWindow(sim);
    return sim;
}

struct Screen {
    std::unique_ptr<Platform> platform;
    TextCache text;
    MapView view;
    Resources resources;
    Surface back{kBackBufferWidth, kBackBufferHeight};

    explicit Screen(benchmark::State& state) : platform(HeadlessPlatformOrSkip(state)) {
        text.platform = platform.get();
        for (int kind = 1; kind <= kKindCount; ++kind)
            resources.TextureObj.emplace_back(25, 25, uint32_t(kind) * 0x050301);
    }
};

void BM_FrameOnBasesEverywhere(benchmark::State& state) {
    Screen screen(state);
    if (!screen.platform) return;
    BattleSim sim = BasesEverywhere();
    BuildMapSurface(screen.view, sim.map, screen.resources);
    DrawBaseRings(screen.view, sim.map);  // the first frame draws every ring once
    BattleEvents events;
    for (auto _ : state) {
        events.Clear();
        for (int16_t p = 1; p < int16_t(sim.battle.Participants.size()); ++p) {
            Accelerate(sim, p);
            TurnHullLeft(sim, p);
        }
        sim.input.Clock += 50;
        BattleTick(sim, events);
        ApplySurfaceOps(screen.view, sim.map, screen.resources, events);
        DrawMapView(screen.view, sim.map, screen.back);
        DrawBaseRings(screen.view, sim.map);
        DrawTanks(sim, screen.back, screen.text);
        DrawBaseCapture(sim, screen.back, screen.text);
        benchmark::DoNotOptimize(screen.back.pixels.data());
    }
    state.counters["bases"] = double(sim.map.Bases.size() - 1);
}
BENCHMARK(BM_FrameOnBasesEverywhere)->Unit(benchmark::kMillisecond);

// The first frame after the map surface is made draws every ring: a one-off cost.
void BM_FirstRingsOnBasesEverywhere(benchmark::State& state) {
    Screen screen(state);
    if (!screen.platform) return;
    BattleSim sim = BasesEverywhere();
    BuildMapSurface(screen.view, sim.map, screen.resources);
    for (auto _ : state) {
        screen.view.rings.whole = true;
        DrawBaseRings(screen.view, sim.map);
    }
}
BENCHMARK(BM_FirstRingsOnBasesEverywhere)->Unit(benchmark::kMillisecond)->Iterations(2);

// The editor's frame with 32,767 route points over the whole largest map.
void BM_FrameWithEveryRoutePoint(benchmark::State& state) {
    Screen screen(state);
    if (!screen.platform) return;
    BattleSim sim;
    sim.map.MapWidth = sim.map.MapHeight = kMaxMapIndex;
    NewMap(sim.map, sim.random, ClockReading{}, Log{});
    for (size_t i = 0; i < kMaxWaypoints; ++i)
        AddWaypoint(sim.bots, Log{}, int16_t(1 + i % 249), int16_t(1 + i / 249 % 249), 0.5f, 1.5f, 0,
                    int16_t(1 + i / 40), 0);
    sim.map.CameraX = 3000;
    sim.map.CameraY = 2000;
    BuildMapSurface(screen.view, sim.map, screen.resources);
    for (auto _ : state) {
        DrawMapView(screen.view, sim.map, screen.back);
        DrawBaseRings(screen.view, sim.map);
        DrawWaypoints(screen.view, sim.map, sim.bots, screen.back, screen.text);
        benchmark::DoNotOptimize(screen.back.pixels.data());
    }
    state.counters["route_points"] = double(sim.bots.BotWaypoints.size() - 1);
}
BENCHMARK(BM_FrameWithEveryRoutePoint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
