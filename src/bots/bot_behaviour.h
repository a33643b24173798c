#pragma once
// The computer's driver: one decision per tick for each living bot tank, made
// through the same tank actions as the player's keys. The decision is a fixed
// cascade: pick a route, move on at a reached point, clear an obstacle, fight
// the nearest known enemy, else drive to the point.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// A bot is this near its route point when it counts as reached.
constexpr float kBotArrivalDistance = 100;

// The turn of bot tank `tank` (an index in Tanks); only a bot in state 1 acts.
void BotTick(BattleSim& sim, BattleEvents& events, int16_t tank);

}  // namespace ironfield
