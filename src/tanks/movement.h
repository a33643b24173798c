#pragma once
// The per-tick tank steps: turret to the cursor, driving with collisions and
// crushing, spotting, and loading the guns.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;
struct Tank;

// Turns the player's turret one step the short way toward the mouse.
void AimTurretAtCursor(BattleSim& sim);

// Every tank in index order: the bot's turn, then its move.
void UpdateTanks(BattleSim& sim, BattleEvents& events);

// Tank `tank` runs over map object `object`.
void CrushObject(BattleSim& sim, BattleEvents& events, const Tank& tank, ObjectIndex object);

// Which enemies each tank sees; a seen tank stays revealed for SpottedTicks ticks.
void UpdateSpotting(BattleSim& sim);

// One tick of loading for every living tank.
void ReloadTick(BattleSim& sim);

}  // namespace ironfield
