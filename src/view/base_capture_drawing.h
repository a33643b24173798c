#pragma once
// The capture lines at the top of the battle screen: one bar and caption per team
// that has begun to take a base where tanks stand.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

void DrawBaseCapture(const BattleSim& sim, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
