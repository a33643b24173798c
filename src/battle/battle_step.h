#pragma once
// One frame of a battle's rules. The shell gathers the frame's input, calls the
// step, then acts on what happened (cells changed, track marks, shots fired, keys
// used, the battle decided, left or over) and draws the state.
#include "battle/battle_events.h"
#include "battle/frame_input.h"

namespace ironfield {

struct BattleSim;

// Takes the frame's input into the rules' view of it: clock, rate, keys, options.
void TakeFrameInput(BattleSim& sim, const FrameInput& in);

// The turret turning to the cursor (when the option is on), then the three tank
// movement steps: movement with the bots' decisions, spotting, reloading.
void TankSteps(BattleSim& sim, BattleEvents& events);

// Texts fading (arcade mode), sprites playing, shells flying and hitting.
void ShellAndEffectSteps(BattleSim& sim, BattleEvents& events);

// One logic tick of a battle, in the game's order.
void BattleTick(BattleSim& sim, BattleEvents& events);

// A frame of the battle screen: the start countdown, or (with no notice open) a
// tick when one is due, and the debug mode's tireless player tank.
void StepBattleFrame(BattleSim& sim, const FrameInput& in, BattleEvents& events);

}  // namespace ironfield
