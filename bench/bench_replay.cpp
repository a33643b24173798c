// Replaying a recorded ten-tank battle: without drawing (the headless --replay) and
// with drawing (the timedemo). The counter `x_real_time` is battle time played per
// second of the machine's time: how many times faster than real time a replay runs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/key_codes.h"
#include "battle/battle_sim.h"
#include "platform/headless_platform.h"
#include "replay/frame_codec.h"
#include "replay/recording_file.h"
#include "replay/replay_run.h"
#include "shell/game.h"
#include "shell/timedemo.h"
#include "world/map_kinds.h"

namespace ironfield {
namespace {

constexpr int kBattleSeconds = 180;

// A 101 x 101 field: five flags a side facing each other over barrels and brick, a
// route point before each red flag (so nine bots join the player), a base between.
BattleSetup FrontLine() {
    BattleSetup s;
    s.mapIndex = 100;
    const size_t side = 101;
    s.grid.assign(side * side, KindGrass);
    for (size_t y = 0; y < side; ++y)
        for (size_t x = 0; x < side; ++x)
            if (x == 0 || y == 0 || x == side - 1 || y == side - 1) s.grid[y * side + x] = KindWall;
    for (size_t i = 0; i < 5; ++i) {
        const size_t x = 30 + 6 * i;
        s.grid[20 * side + x] = KindSpawnGreen;
        s.grid[30 * side + x] = KindBarrels;
        s.grid[30 * side + x + 1] = KindBrick;
        s.grid[45 * side + x] = KindSpawnRed;
        s.waypoints.push_back(BotWaypoint{1, int16_t(x), 40, 0, false, 0, 0, 0, 0, 0});
    }
    s.grid[50 * side + 50] = KindBase;
    s.seed = 4242;
    s.startClock = 1000000;
    s.options.Arcade = true;
    s.choice = {"Игрок", 1, 20};
    return s;
}

// Sixty frames a second and a tick every third: the player drives, turns and fires.
Recording RecordedBattle() {
    const BattleSetup setup = FrontLine();
    FrameEncoder encoder(FirstFrameBase(setup.startClock, setup.options));
    FrameInput f = FirstFrameBase(setup.startClock, setup.options);
    for (int i = 0; i < kBattleSeconds * 60; ++i) {
        f.Clock += i % 3 == 2 ? 16 : 17;
        f.TickDue = i % 3 == 0;
        f.TickRate = 20;
        const int second = i / 60;
        f.KeyStates[KeyW] = second % 6 < 3;
        f.KeyStates[KeyA] = second % 8 == 4;
        f.KeyStates[KeySpace] = i % 120 < 4;
        f.MouseX = 700 + (second % 10) * 20;
        f.MouseY = 450;
        encoder.Add(f);
    }
    Recording recording;
    std::string problem;
    DecodeRecording(EncodeRecording(setup, encoder, BattleEnding{0, encoder.Count(), 0, 0}), recording, problem);
    return recording;
}

void ReportRealTime(benchmark::State& state) {
    state.counters["x_real_time"] =
        benchmark::Counter(double(kBattleSeconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReplayHeadless(benchmark::State& state) {
    const Recording recording = RecordedBattle();
    for (auto _ : state) {
        BattleSim sim;
        benchmark::DoNotOptimize(ReplayBattle(sim, recording, Log{}).hash);
    }
    ReportRealTime(state);
}
BENCHMARK(BM_ReplayHeadless)->Unit(benchmark::kMillisecond);

void BM_Timedemo(benchmark::State& state) {
    const Recording recording = RecordedBattle();
    HeadlessPlatform platform;
    Game game(platform);
    game.dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();  // the pictures beside the build
    LoadBattlePictures(game);
    double worst = 0;
    for (auto _ : state) {
        const TimedemoRun run = PlayTimedemo(game, recording, false);
        for (double ms : run.frameMs) worst = std::max(worst, ms);
    }
    ReportRealTime(state);
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_Timedemo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
