#pragma once
// The door between the screens and the battle rules: what a frame hands to the
// simulation, and how its requests reach the view, the speakers and the input.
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

// What the player sees and hears of the step: the map changes painted, the sounds played.
void ApplyBattleOutput(Game& game, const BattleEvents& events);

// Paints the map changes, plays the sounds, releases the keys, opens the notice and
// switches the screen that the rules asked for, in that order.
void ApplyBattleEvents(Game& game, const BattleEvents& events);

}  // namespace ironfield
