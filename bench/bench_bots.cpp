// The bots: one logic tick of a ten-tank battle, and the quality of the shipped
// maps' battles played by the bots alone (the player's tank standing still):
// game seconds to the decision, shells fired, tanks destroyed, and the longest
// time a living bot stayed within 50 pixels of one place, over five seeds a map.
// Run from the build folder, where the maps are generated.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <string>

#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "battle/battle_trial.h"

namespace ironfield {
namespace {

const std::array<const char*, 3> kMaps = {"Поле", "Река", "Город"};
constexpr int32_t kTenMinutes = 10 * 60 * kTrialTickRate;

std::filesystem::path MapsFolder() {
    std::array<char, PATH_MAX> exe{};
    const ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    return std::filesystem::path(std::string(exe.data(), n > 0 ? size_t(n) : 0)).parent_path() / "maps";
}

// A battle on the first map, past its start countdown, with the bots on their way.
void StartBusyBattle(BattleSim& sim) {
    if (!StartTrial(sim, Log{}, MapsFolder(), kMaps[0], 7)) return;
    RunTrial(sim, 30 * kTrialTickRate);
}

void BM_BattleTickTenTanks(benchmark::State& state) {
    BattleSim sim;
    StartBusyBattle(sim);
    if (sim.tanks.Tanks.size() != 11) return state.SkipWithError("the map has no ten-tank battle");
    BattleEvents events;
    int32_t ticks = 0;
    for (auto _ : state) {
        events.Clear();
        BattleTick(sim, events);
        // A decided or long battle starts again, so the ticks stay busy.
        if (sim.flow.EndCountdownActive || ++ticks == 2000) {
            state.PauseTiming();
            StartBusyBattle(sim);
            ticks = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BattleTickTenTanks)->Unit(benchmark::kMicrosecond);

void BM_BattleTrial(benchmark::State& state) {
    const char* map = kMaps[size_t(state.range(0))];
    const uint32_t seed = uint32_t(state.range(1));
    TrialFigures figures;
    for (auto _ : state) {
        BattleSim sim;
        if (!StartTrial(sim, Log{}, MapsFolder(), map, seed)) return state.SkipWithError("the map cannot be loaded");
        figures = RunTrial(sim, kTenMinutes);
    }
    state.SetLabel(map);
    state.counters["decided"] = figures.decided;
    state.counters["game_s"] = double(figures.ticks) / kTrialTickRate;
    state.counters["shells"] = figures.shellsFired;
    state.counters["destroyed"] = figures.tanksDestroyed;
    state.counters["stay_s"] = double(figures.longestStayTicks) / kTrialTickRate;
}
BENCHMARK(BM_BattleTrial)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
