#pragma once
// The statistics table: a column per team with its score and kills, and a row per
// participant. Shown while T is held and under both countdowns.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// The table's frame on the screen for a battle of that many teams and participants.
struct TableBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};
TableBox StatsTableBox(size_t teams, size_t participants);

void DrawStatsTable(const BattleSim& sim, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
