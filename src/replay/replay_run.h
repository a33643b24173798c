#pragma once
// Playing a recording back without drawing, as fast as it goes.
#include <cstdint>

#include "base/log.h"
#include "replay/recording.h"

namespace ironfield {

struct BattleSim;

// The replayed battle's ending, to compare with the recorded one.
BattleEnding EndingOf(const BattleSim& sim, uint32_t frames);

// Sets the battle up in `sim` and runs every recorded frame through the battle step.
BattleEnding ReplayBattle(BattleSim& sim, const Recording& recording, const Log& log);

}  // namespace ironfield
