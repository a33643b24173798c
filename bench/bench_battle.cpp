// A battle's per-frame costs on the largest map: one logic tick with ten tanks
// driving and leaving track marks, and drawing one battle frame (the map view, ten
// tanks with their labels and aim lines) against a plain copy of the back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "bots/waypoints.h"
#include "bench_support.h"
#include "platform/back_buffer.h"
#include "platform/platform.h"
#include "tanks/actions.h"
#include "tanks/controls.h"
#include "view/map_view.h"
#include "view/tank_drawing.h"
#include "world/map_kinds.h"

namespace ironfield {
namespace {

// A 251 x 251 field with the ten tanks of a battle close together in the middle, so
// that all stand in one screen and see each other.
BattleSim TenTankBattle() {
    BattleSim sim;
    sim.random.FixSeed(3);
    sim.map.MapWidth = sim.map.MapHeight = kMaxMapIndex;
    NewMap(sim.map, sim.random, Log{});
    // The flags go into the grid and the objects are made from it, as a loaded map's are.
    const int side = kMaxMapIndex + 1;
    for (int i = 0; i < 5; ++i) {
        sim.map.MapGrid[size_t(120 * side + 118 + 4 * i)] = KindSpawnGreen;
        sim.map.MapGrid[size_t(126 * side + 118 + 4 * i)] = KindSpawnRed;
    }
    sim.map.MapObjects.assign(1, MapObject{});
    sim.map.SpawnPoints.assign(1, SpawnPoint{});
    for (int16_t y = 0; y < side; ++y)
        for (int16_t x = 0; x < side; ++x) AddMapObject(sim.map, Log{}, x, y, GridAt(sim.map, x, y));
    BuildMapObjectOrder(sim.map, sim.random);
    AddWaypoint(sim.bots, Log{}, 125, 123, 0, 0, 0, 1, 0);
    BattleEvents events;
    BattleChoice choice;
    choice.playerName = "Игрок";
    choice.tickRate = 20;
    StartBattle(sim, choice, events);
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    sim.options.DrawTrack = true;
    sim.options.AutoScrollOnMove = true;
    sim.options.Use_Sound = false;
    sim.input.TickRate = 20;
    return sim;
}

// Every tank throttles and turns left each tick, so all ten drive circles on grass.
void BM_BattleTickTenTanksDriving(benchmark::State& state) {
    BattleSim sim = TenTankBattle();
    sim.input.KeyStates[KeyW] = true;
    sim.input.KeyStates[KeyA] = true;
    const int16_t participants = int16_t(sim.battle.Participants.size() - 1);
    BattleEvents events;
    size_t trackLines = 0;
    for (auto _ : state) {
        events.Clear();
        for (int16_t p = 2; p <= participants; ++p) {
            Accelerate(sim, p);
            TurnHullLeft(sim, p);
        }
        BattleTick(sim, events);
        trackLines += events.surface.size();
        benchmark::DoNotOptimize(sim.tanks.Tanks.data());
    }
    state.counters["tanks"] = double(participants);
    state.counters["track_lines_per_tick"] =
        benchmark::Counter(double(trackLines) / double(state.iterations()));
}
BENCHMARK(BM_BattleTickTenTanksDriving);

// One battle frame as the battle screen draws it in Arcade mode with every aim line shown.
void BM_DrawBattleFrame(benchmark::State& state) {
    std::unique_ptr<Platform> platform = HeadlessPlatformOrSkip(state);
    if (!platform) return;
    TextCache text;
    text.platform = platform.get();
    BattleSim sim = TenTankBattle();
    sim.options.Arcade = true;
    BattleEvents events;
    for (int tick = 0; tick < 40; ++tick) {  // the tanks spread their aim and see each other
        events.Clear();
        for (int16_t p = 1; p < int16_t(sim.battle.Participants.size()); ++p) TurnTurretLeft(sim, p);
        BattleTick(sim, events);
    }
    MapView view;
    Resources resources;
    for (int kind = 1; kind <= kKindCount; ++kind) resources.TextureObj.emplace_back(25, 25, uint32_t(kind) * 0x050301);
    BuildMapSurface(view, sim.map, resources);
    Surface back(kBackBufferWidth, kBackBufferHeight);
    size_t visible = 0;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) visible += TankVisible(sim, i) ? 1 : 0;
    for (auto _ : state) {
        DrawMapView(view, sim.map, back);
        DrawTanks(sim, back, text);
        DrawAllAimLines(sim, back);
        benchmark::DoNotOptimize(back.pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["visible_tanks"] = double(visible);
}
BENCHMARK(BM_DrawBattleFrame);

// The yardstick of the frame: copying the whole back buffer once.
void BM_CopyBackBuffer(benchmark::State& state) {
    const Surface from(kBackBufferWidth, kBackBufferHeight, 0x336699);
    Surface to(kBackBufferWidth, kBackBufferHeight);
    for (auto _ : state) {
        std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * 4);
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBackBuffer);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
