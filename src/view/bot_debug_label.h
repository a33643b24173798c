#pragma once
// In debug mode a bot shows where it is heading: a grey line toward its route
// point, its shells left, and its point and route numbers.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

void DrawBotDebugLabel(const BattleSim& sim, const Tank& tank, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
