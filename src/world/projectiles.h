#pragma once
// Shells: created by a tank's shot, moved and resolved once per logic tick.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// Appends an active shell; damage and spread are rounded, halves to even. Tells of
// the shot.
void CreateProjectile(BattleSim& sim, BattleEvents& events, int16_t x, int16_t y, float angle, float speed,
                      float damage, float spread, int16_t owner);

// One step of flight and hits for every shell.
void UpdateProjectiles(BattleSim& sim, BattleEvents& events);

}  // namespace ironfield
