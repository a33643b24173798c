#pragma once
// The minimap at the lower right: the map's preview with a mark for every tank the
// player's side may know of. Enemies show only while spotted, their mark shrinking
// as the sighting ages.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// Side in pixels of an enemy's mark: SpottedCountdown / 2 scaled so that a fresh
// sighting (100 ticks) gives 8 pixels; 0 once the sighting is over, else at least 1.
int MinimapEnemyMarkSize(int16_t spottedCountdown);

// The whole map at one pixel per cell in the kinds' preview colours, as the map
// selection's previews are drawn. Those hold at most 100 x 100 cells; the minimap
// needs every cell of the battle's map, whatever its size.
void BuildMinimapPicture(const MapState& map, Surface& picture);

// The picture without its top row and left column (the border walls) stretched to the
// minimap's square, then the marks.
void DrawMinimap(const BattleSim& sim, const Surface& mapPicture, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
