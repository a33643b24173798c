#pragma once
// A battle that can be played again: the live game and a replay set it up the same
// way, so that the same frames give the same battle.
#include <cstdint>

#include "base/log.h"
#include "battle/battle_events.h"
#include "replay/recording.h"

namespace ironfield {

struct BattleSim;
class Random;

// A fresh seed for a battle, drawn from the game's generator (so a run with a fixed
// seed stays repeatable).
uint32_t DrawBattleSeed(Random& random);

// What a replay needs to set the battle up again, taken from the live battle once its
// map, route points, options and countdown are in place and before its tanks are.
BattleSetup SetupOf(const BattleSim& sim, const BattleChoice& choice, uint32_t seed);

// StartBattle from a known seed and with nothing left over from the battle or editor
// before: the input the rules kept and the turret aim start blank.
bool StartSeededBattle(BattleSim& sim, const BattleChoice& choice, uint32_t seed, BattleEvents& events);

// The recorded battle set up as the battle screen set it up: the map from its cells,
// its route points, the options, the countdown from the recorded clock, the view's
// size, then the tanks. False when the tanks could not be placed (no recording the
// game writes has that).
bool SetUpRecordedBattle(BattleSim& sim, const BattleSetup& setup, const Log& log, BattleEvents& events);

}  // namespace ironfield
