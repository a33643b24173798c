/*
 * Hands ListMaps the menu's map list, the current map, the log and the maps folder under the game
 * folder.
 */
#include "shell/map_list.h"

#include "shell/game.h"
#include "view/map_previews.h"

namespace ironfield {

void RefreshMapList(Game& game) { ListMaps(game.maps, game.sim.map, game.log, game.dir / "maps"); }

}  // namespace ironfield
