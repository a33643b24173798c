#pragma once
// Objects turning to rubble, barrels exploding, high-explosive bursts, and the
// floating texts and animations they leave.
#include <cstdint>
#include <string>

#include "base/random.h"
#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// A nominal damage d give or take 12.5 %, rounded halves to even.
int16_t RandomPower(Random& random, float d);

// A floating text at (x - 10, y); nothing once the list reaches index 99.
void AddEffect(BattleSim& sim, const std::string& text, float x, float y, int16_t lifetime, int16_t fontSize,
               int16_t red, int16_t green, int16_t blue);

// An animation with its top-left corner at (x, y): "explosion_1" or "crash_1"; any
// other key makes an inactive record. Nothing once the list reaches index 999.
void AddSprite(BattleSim& sim, float x, float y, const std::string& key);

// Object k becomes its destroyed kind in place, keeping its key for saving. One that
// explodes (barrels) hurts the tanks and objects around it and may set off more.
void DestroyObject(BattleSim& sim, BattleEvents& events, ObjectIndex k);

// The burst of a high-explosive shell on object k; `owner` is the shooter's participant.
void BurstAt(BattleSim& sim, BattleEvents& events, ObjectIndex k, int16_t damage, int16_t owner);

}  // namespace ironfield
