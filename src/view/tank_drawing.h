#pragma once
// Tanks have no pictures: each is drawn as line segments and circles from its
// outline and its angles, with labels over it and a ring while its gun loads.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// Whether the player's side sees tank i this frame.
bool TankVisible(const BattleSim& sim, size_t i);

// Every visible tank with its labels and reload ring.
void DrawTanks(const BattleSim& sim, Surface& backBuffer, TextCache& text);

// The aim lines of the player's tank (skipped once it is destroyed).
void DrawPlayerAimLines(const BattleSim& sim, Surface& backBuffer);

// The aim lines of every tank.
void DrawAllAimLines(const BattleSim& sim, Surface& backBuffer);

// Outline test points, the muzzle, the cursor line and the sight lines of every tank.
void DrawTankDebug(const BattleSim& sim, Surface& backBuffer);

}  // namespace ironfield
