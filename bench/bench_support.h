#pragma once
// What several benchmarks need: the headless platform, or the benchmark skipped with the
// reason; a battle set to be driven as in the window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/battle_sim.h"
#include "platform/platform.h"

namespace ironfield {

inline std::unique_ptr<Platform> HeadlessPlatformOrSkip(benchmark::State& state) {
    std::string error;
    PlatformOptions options;
    options.headless = true;
    std::unique_ptr<Platform> platform = CreatePlatform(options, error);
    if (!platform) state.SkipWithError(("no platform: " + error).c_str());
    return platform;
}

// The window's view of 58 x 36 cells, the view following the tank, track marks left,
// no sound, twenty ticks a second.
inline void DriveAsInTheWindow(BattleSim& sim) {
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    sim.options.DrawTrack = true;
    sim.options.AutoScrollOnMove = true;
    sim.options.Use_Sound = false;
    sim.input.TickRate = 20;
}

}  // namespace ironfield
