#pragma once
// The battle's own rules: scrolling at the screen edges, the decision by the last
// team or a held base, and the ageing of sprites and floating texts.
#include <cstdint>

namespace ironfield {

struct BattleSim;

// Milliseconds from `since` to `now` on the game clock, which wraps like a 32-bit timer.
inline int32_t ClockSince(uint32_t now, uint32_t since) { return int32_t(now - since); }

// The view moves by a cell when the mouse is within 4 pixels of a screen edge.
void EdgeScroll(BattleSim& sim);

// The battle is decided when exactly one team has living tanks.
void CheckLastTeam(BattleSim& sim);

// Tanks near a base add to their team's capture once a second; a team holding a
// base fully decides the battle.
void CountBases(BattleSim& sim);

// One frame further for every animation; the list empties when none is running.
void AnimateSprites(BattleSim& sim);

// The floating texts age, fade toward black and end with their lifetime.
void FadeEffects(BattleSim& sim);

}  // namespace ironfield
