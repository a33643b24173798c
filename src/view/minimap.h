#pragma once
// The minimap at the lower right: the map's preview with a mark for every tank the
// player's side may know of. Enemies show only while spotted, their mark shrinking
// as the sighting ages.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// The minimap's square on the screen; three one-pixel frames lie around it.
constexpr float kMinimapLeft = 1140, kMinimapTop = 600, kMinimapSize = 300, kMinimapFrames = 3;

// Side in pixels of an enemy's mark: SpottedCountdown / 2 scaled so that a fresh
// sighting (100 ticks) gives 8 pixels; 0 once the sighting is over, else at least 1.
int MinimapEnemyMarkSize(int16_t spottedCountdown);

// The minimap's 300 x 300 picture of the whole map: one pixel per cell in the kinds'
// preview colours, as the map selection's previews are drawn, without the top row and
// left column, stretched to the square. Those previews hold at most 100 x 100 cells;
// the minimap needs every cell of the battle's map, whatever its size. Made once per
// battle, so a frame only copies it.
void BuildMinimapPicture(const MapState& map, Surface& picture);

// The picture, its frames, then the marks.
void DrawMinimap(const BattleSim& sim, const Surface& mapPicture, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
