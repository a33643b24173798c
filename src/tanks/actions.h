#pragma once
// The verbs a driver has. The player's keys and the bots drive tanks only through
// these, so both obey the same limits. The driving actions take a participant index
// and act on that participant's tank; each changes the tank for the current tick
// and the movement step applies it.
#include <cstdint>

#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;
struct Tank;

// Angles stay in [0, 2 pi]: a turn past either end lands exactly on the other end's
// value (0 or 6.28318), dropping the overshoot.
float TurnAngleBy(float angle, float delta);

// The spread grows by `growth`, up to its maximum.
void GrowDispersion(Tank& tank, float growth);

void TurnHullLeft(BattleSim& sim, int16_t p);
void TurnHullRight(BattleSim& sim, int16_t p);
void Accelerate(BattleSim& sim, int16_t p);
void Reverse(BattleSim& sim, int16_t p);
void Brake(BattleSim& sim, int16_t p);
void TurnTurretLeft(BattleSim& sim, int16_t p);
void TurnTurretRight(BattleSim& sim, int16_t p);
// One shell, when one is loaded and stock remains.
void Fire(BattleSim& sim, BattleEvents& events, int16_t p);

// Ends the battle's tanks: only the blank element stays and there is no player.
void ClearTanks(BattleSim& sim);

// The nearest other tank in tank t's aim cone (destroyed ones too), 0 when none.
int16_t AimTarget(const BattleSim& sim, int16_t t);

// Whether tank t saw tank `other` in the last spotting step.
bool SeesTank(const BattleSim& sim, int16_t t, int16_t other);

}  // namespace ironfield
