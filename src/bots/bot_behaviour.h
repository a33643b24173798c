#pragma once
// The computer's driver: one decision per tick for each living bot tank, made
// through the same tank actions as the player's keys.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// The turn of bot tank `tank` (an index in Tanks).
void BotTick(BattleSim& sim, BattleEvents& events, int16_t tank);

}  // namespace ironfield
