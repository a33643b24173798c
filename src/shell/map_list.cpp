#include "shell/map_list.h"

#include "shell/game.h"
#include "world/map_file.h"

namespace ironfield {

void RefreshMapList(Game& game) { ListMaps(game.maps, game.sim.map, game.log, game.dir / "maps"); }

}  // namespace ironfield
