#pragma once
// A bot's fighting rules: shooting its way through what blocks it, and turning
// on the nearest enemy its side knows of.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;
struct Tank;

// Enemies farther than this are not hunted, however well they are spotted.
constexpr float kBotSearchRadius = 1500;
// A bot backs off from an enemy nearer than this.
constexpr float kBotBackOffDistance = 150;

// Blocked by a tank-stopping object: back off from what can be crushed, and turn
// to shoot through wood, sandbags and barrels. True when that ends the bot's turn.
bool ClearObstacle(BattleSim& sim, BattleEvents& events, Tank& t);

// The nearest living enemy that the side has spotted or that the bot sees, within
// the search radius; 0 when none. `distance` gets its distance.
int16_t NearestEnemy(const BattleSim& sim, const Tank& t, float& distance);

// Aim at the nearest enemy and fire when no ally stands in the cone; back off
// from one that is too close. True when there was an enemy (the turn ends).
bool EngageEnemy(BattleSim& sim, BattleEvents& events, int16_t tank);

}  // namespace ironfield
