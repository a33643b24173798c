#pragma once
// The battle rules' changes to the pre-rendered map, painted in the order asked.
#include "battle/battle_events.h"
#include "view/map_view.h"
#include "view/resources.h"

namespace ironfield {

// Redraws the cells and paints the track marks of `events` into the map surface.
void ApplySurfaceOps(MapView& view, const MapState& map, const Resources& resources, const BattleEvents& events);

}  // namespace ironfield
