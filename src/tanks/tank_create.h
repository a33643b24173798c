#pragma once
// Battle tanks are made from the catalogue, for a participant of the battle.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/random.h"
#include "tanks/tank.h"
#include "world/participants.h"

namespace ironfield {

// Appends a copy of catalogue entry `type` to Tanks for participant `participant`,
// at (x, y) with hull and turret facing `angle`, and returns its index. A type
// outside 1..5 makes the first type, as an unknown key does; a participant index
// that names no participant leaves the owner fields blank (no name, team 0, no bot).
int16_t CreateTankOfType(TankState& tanks, const BattleState& battle, int16_t type, int16_t participant, float x,
                         float y, float angle);

// The same by type key, matched regardless of letter case; an unknown key makes "kv-1".
int16_t CreateTank(TankState& tanks, const BattleState& battle, std::string_view key, int16_t participant, float x,
                   float y, float angle);

// Catalogue index of a type key, regardless of letter case; 1 for an unknown key.
int16_t TankTypeOfKey(std::string_view key);

// The type key that a draw r in [0, 1) picks: fifths of the range in the order
// kv-1, pz1c, t-54, isu-152, tiger-2 (not the catalogue order).
std::string_view TankKeyForDraw(float r);

// A type key for a bot, drawn uniformly.
std::string RandomTankKey(Random& random);

}  // namespace ironfield
