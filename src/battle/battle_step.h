#pragma once
// One frame of a battle's rules. The shell gathers the frame's input, calls the
// step, then applies the events (cells to redraw, track marks, sounds, released
// keys, a notice, a change of screen) and draws the state.
#include "battle/battle_events.h"
#include "battle/frame_input.h"

namespace ironfield {

struct BattleSim;

// Takes the frame's input into the rules' view of it: clock, rate, keys, options.
void TakeFrameInput(BattleSim& sim, const FrameInput& in);

// One logic tick of a battle, in the game's order.
void BattleTick(BattleSim& sim, BattleEvents& events);

// A frame of the battle screen: the start countdown, or (with no notice open) a
// tick when one is due, and the debug mode's tireless player tank.
void StepBattleFrame(BattleSim& sim, const FrameInput& in, BattleEvents& events);

}  // namespace ironfield
