#pragma once
// The battle's HUD: the player's tank panel at the lower left and the minimap at the
// lower right, each switched by its key.
#include <cstdint>

#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// The tank's speed over the ground it stands on, as the panel shows it (km/h).
int32_t SurfaceSpeed(const Tank& tank);

// The tank panel's corners on the screen.
constexpr float kTankPanelLeft = 0, kTankPanelTop = 770, kTankPanelRight = 130, kTankPanelBottom = 900;

// Whether the square of `reach` pixels around back-buffer point (x, y) lies on the
// screen and clear of the tank panel and the minimap with its frames: a tank standing
// there shows whole.
bool ClearOfHud(float x, float y, float reach);

// The panel with the player's name, tank, hit points, speed, shells and damage.
void DrawTankPanel(const BattleSim& sim, Surface& backBuffer, TextCache& text);

// The panel and the minimap (drawn from the map's picture, minimap.h), as shown.
void DrawHud(const BattleSim& sim, const Surface& mapPicture, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
