#pragma once
// The maps the menus offer: their names and the previews of the selected, previous
// and next map. Kept apart from the map in play.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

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

}  // namespace ironfield
