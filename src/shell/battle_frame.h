#pragma once
// The door between the screens and the battle rules: what a frame hands to the
// simulation, and what the shell makes of what happened in it: pictures, sounds,
// notices and the next screen.
#include "battle/battle_events.h"
#include "battle/frame_input.h"

namespace ironfield {

struct Game;
struct Options;

RuleOptions RuleOptionsOf(const Options& options);

// The frame's input as the rules may read it: clock, tick, mouse, keys, notice, options.
FrameInput GatherFrameInput(const Game& game);

// The pictures a battle's frames copy from: the whole map and the minimap's map.
void BuildBattlePictures(Game& game);

// What the player sees and hears of the step: the map changes painted, a report for
// every shot fired (when sounds are on).
void ApplyBattleOutput(Game& game, const BattleEvents& events);

// The screen a battle's end leads to: the results once they are due, the main menu
// when the battle was left.
void FollowBattleEnd(Game& game, const BattleEvents& events);

// The step's output, then: the used keys let go in the game's input, a notice for
// each set-up problem (the last one stays open) and the screen the battle's end
// leads to, in that order.
void ApplyBattleEvents(Game& game, const BattleEvents& events);

}  // namespace ironfield
