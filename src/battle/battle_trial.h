#pragma once
// A battle played by the bots alone, as fast as the machine allows: the map and
// its route points from a maps folder, a fixed seed, the player's tank left
// standing where it spawned, one logic tick per frame on a clock that advances by
// the frame time. Tests, benchmarks and the map makers' trial tool use it to see
// whether a map gives a real fight.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/log.h"

namespace ironfield {

struct BattleSim;

// Ticks per second of a trial; the catalogue's figures are turned with it.
constexpr int32_t kTrialTickRate = 20;

// What a trial saw.
struct TrialFigures {
    bool decided = false;          // one team left, or a base held
    int32_t decisionTicks = 0;     // ticks of battle (after the start countdown) to the decision
    int32_t ticks = 0;             // ticks of battle played
    int32_t shellsFired = 0;
    int32_t tanksDestroyed = 0;
    int32_t longestStayTicks = 0;  // the longest time a living bot stayed within 50 pixels of one place
};

// Loads map `name` with its route points and sets up the battle with `seed`.
// False, with the reason in the log, when the map or its points cannot be loaded
// or the battle cannot start.
bool StartTrial(BattleSim& sim, const Log& log, const std::filesystem::path& mapsDir, const std::string& name,
                uint32_t seed);

// Runs the start countdown, then battle ticks until the battle is decided or
// `tickLimit` ticks have passed.
TrialFigures RunTrial(BattleSim& sim, int32_t tickLimit);

}  // namespace ironfield
