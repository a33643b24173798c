#pragma once
// The player's keys: Escape, then driving, then the battle toggles and the route
// point keys. Runs once per logic tick while no notice is open.
#include "base/key_codes.h"
#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

void PlayerControls(BattleSim& sim, BattleEvents& events);

}  // namespace ironfield
