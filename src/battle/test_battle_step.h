#pragma once
// The editor's world: its view scrolls, and a test drive runs inside it with the
// battle's own sub-steps in the editor's order (no countdown, no decision, no
// debug-mode tireless tank; shells and effects advance every frame, not per tick).
#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// A test drive runs while the player has a participant.
bool TestBattleRunning(const BattleSim& sim);

// One logic tick of the editor: the view scrolls at the edges (unless the test tank
// leads it), the player's keys act, and a test drive's tanks move.
void EditorTick(BattleSim& sim, BattleEvents& events);

// Every frame of a test drive: texts fade (arcade mode), sprites play, shells fly.
void TestBattleFrame(BattleSim& sim, BattleEvents& events);

}  // namespace ironfield
