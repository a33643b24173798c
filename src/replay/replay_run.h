#pragma once
// Playing a recording back without drawing, as fast as it goes.
#include <cstdint>
#include <functional>

#include "base/log.h"
#include "replay/recording.h"

namespace ironfield {

struct BattleSim;

// The replayed battle's ending, to compare with the recorded one.
BattleEnding EndingOf(const BattleSim& sim, uint32_t frames);

// Called after each replayed frame with the battle as that frame left it.
using FrameWatch = std::function<void(const BattleSim& sim, const FrameInput& frame)>;

// Sets the battle up in `sim` and runs every recorded frame through the battle step.
BattleEnding ReplayBattle(BattleSim& sim, const Recording& recording, const Log& log, const FrameWatch& watch = {});

}  // namespace ironfield
