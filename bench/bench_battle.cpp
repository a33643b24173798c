// A battle's per-frame costs on the largest map: one logic tick with ten tanks
// driving and leaving track marks, and the battle screen drawing a busy frame
// against a plain copy of the back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "bots/waypoints.h"
#include "bench_support.h"
#include "platform/back_buffer.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/timedemo.h"
#include "tanks/actions.h"
#include "tanks/controls.h"
#include "view/map_view.h"
#include "view/minimap.h"
#include "view/tank_drawing.h"
#include "world/map_kinds.h"

namespace ironfield {
namespace {

// A 251 x 251 field with the ten tanks of a battle close together in the middle, so
// that all stand in one screen and see each other, round a base when `base` says so.
BattleSim TenTankBattle(bool base = false) {
    BattleSim sim;
    sim.random.FixSeed(3);
    sim.map.MapWidth = sim.map.MapHeight = kMaxMapIndex;
    NewMap(sim.map, sim.random, ClockReading{}, Log{});
    // The flags go into the grid and the objects are made from it, as a loaded map's are.
    const int side = kMaxMapIndex + 1;
    for (int i = 0; i < 5; ++i) {
        sim.map.MapGrid[size_t(120 * side + 118 + 4 * i)] = KindSpawnGreen;
        sim.map.MapGrid[size_t(126 * side + 118 + 4 * i)] = KindSpawnRed;
    }
    if (base) sim.map.MapGrid[size_t(123 * side + 126)] = KindBase;
    sim.map.MapObjects.assign(1, MapObject{});
    sim.map.SpawnPoints.assign(1, SpawnPoint{});
    sim.map.Bases.assign(1, Base{});
    for (int16_t y = 0; y < side; ++y)
        for (int16_t x = 0; x < side; ++x) AddMapObject(sim.map, Log{}, x, y, GridAt(sim.map, x, y));
    BuildMapObjectOrder(sim.map, sim.random, ClockReading{});
    AddWaypoint(sim.bots, Log{}, 125, 123, 0, 0, 0, 1, 0);
    BattleEvents events;
    BattleChoice choice;
    choice.playerName = "Игрок";
    choice.tickRate = 20;
    StartBattle(sim, choice, events);
    DriveAsInTheWindow(sim);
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

// The game folder of the benchmark: the build's own, where the pictures are generated.
std::filesystem::path BuildFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Every tank fires at once: the teams face each other across six cells, so each shell
// flies at the tank opposite.
void Volley(BattleSim& sim, BattleEvents& events) {
    for (int16_t p = 1; p < int16_t(sim.battle.Participants.size()); ++p) {
        TankOfParticipant(sim, p)->Loaded = true;
        Fire(sim, events, p);
    }
}

// A busy frame of the battle screen in Arcade mode: ten tanks, a volley of shells in
// flight and the explosions and damage texts of the volley before it, the HUD with
// the minimap, and the capture lines of the base the tanks stand round.
void BM_DrawBattleFrame(benchmark::State& state) {
    std::unique_ptr<Platform> platform = HeadlessPlatformOrSkip(state);
    if (!platform) return;
    Game game(*platform);
    game.dir = BuildFolder();
    LoadBattlePictures(game);
    if (game.resources.SpriteObj.size() <= 1) return state.SkipWithError("no pictures beside the benchmark");
    game.sim = TenTankBattle(true);
    BattleSim& sim = game.sim;
    sim.options.Arcade = true;
    BattleEvents events;
    Volley(sim, events);
    for (int tick = 0; tick < 7; ++tick) BattleTick(sim, events);  // the first hits and their texts
    Volley(sim, events);
    for (int tick = 0; tick < 2; ++tick) BattleTick(sim, events);
    // Hits near a base set the capture back; both teams are half way to holding it.
    sim.map.Bases[1].TeamCounters = {0, 60, 40};
    BuildMapSurface(game.view, sim.map, game.resources);
    BuildMinimapPicture(sim.map, game.view.Minimap);
    size_t visible = 0;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) visible += TankVisible(sim, i) ? 1 : 0;
    for (auto _ : state) {
        DrawBattleFrame(game);
        benchmark::DoNotOptimize(game.display.BackBuffer.pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["visible_tanks"] = double(visible);
    state.counters["shells"] = double(sim.Projectiles.size() - 1);
    state.counters["sprites"] = double(sim.Sprites.size() - 1);
    state.counters["texts"] = double(sim.Effects.size() - 1);
}
BENCHMARK(BM_DrawBattleFrame)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_CopyBackBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
