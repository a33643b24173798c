#pragma once
// The maps the menus offer: their names and the previews of the selected, previous
// and next map. Kept apart from the map in play.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/surface.h"
#include "world/map_model.h"

namespace ironfield {

struct MapList {
    std::vector<std::string> MapNames{1};  // element 0 unused
    int16_t SelectedMap = 1;
    Surface Map_Preview_Prev{100, 100};
    Surface Map_Preview_Sel{100, 100};
    Surface Map_Preview_Next{100, 100};

    // The selected map's name, or empty when the selection is outside the list.
    std::string SelectedName() const {
        return SelectedMap >= 1 && size_t(SelectedMap) < MapNames.size() ? MapNames[size_t(SelectedMap)] : "";
    }
};

// Refreshes MapNames and draws the previews of the selected, previous and next map
// from their files. The map in memory then keeps only the size of the last map
// previewed (the next one when it could be read), which the editor's new map takes;
// its objects and surface are let go. With no map files the previews are blank and
// the map in memory stays.
void ListMaps(MapList& list, MapState& map, const Log& log, const std::filesystem::path& mapsDir);

int16_t PreviousMapIndex(const MapList& list);
int16_t NextMapIndex(const MapList& list);

}  // namespace ironfield
