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

void DrawMinimap(const BattleSim& sim, const Surface& mapPreview, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
