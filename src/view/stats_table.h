#pragma once
// The statistics table: a column per team with its score and kills, and a row per
// participant. Shown while T is held and under both countdowns.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

void DrawStatsTable(const BattleSim& sim, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
