#include "shell/map_list.h"

#include "shell/game.h"
#include "world/map_file.h"

namespace ironfield {

void RefreshMapList(Game& game) {
    MapState& map = game.map;
    const std::filesystem::path maps = game.dir / "maps";
    ListFiles(maps, "wrp", map.MapNames);
    const auto last = static_cast<int16_t>(map.MapNames.size() - 1);
    if (map.SelectedMap > last || map.SelectedMap < 1) map.SelectedMap = last >= 1 ? last : int16_t(1);
    ListMaps(map, game.random, game.log, maps);
}

}  // namespace ironfield
