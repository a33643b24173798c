#pragma once
// What the map editor keeps besides the map: the brush, the undo history, the help
// overlay; and what its actions work on. They report their results as notices.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/notice.h"
#include "editor/edit_history.h"
#include "view/map_view.h"
#include "view/resources.h"
#include "world/map_model.h"

namespace ironfield {

struct BattleSim;

struct EditorState {
    MapObject Brush;  // empty until a palette button is pressed
    EditHistory history;
    bool HelpOpen = false;  // the F1 overlay: any key or click closes it
};

// The map and everything around it that the editor's actions change or read.
struct EditorWorld {
    BattleSim& sim;
    MapView& view;
    const Resources& resources;
    const Log& log;
    std::filesystem::path mapsDir;
    int32_t tickRate = 0;  // the measured rate the test drive's tanks are turned with
};

// The texts of the editor's controls that its actions read and write.
struct EditorFields {
    std::string name;      // the map name field: map files
    std::string size;      // the map size field
    std::string routeMap;  // the map selected in the map list: route-point files
};

}  // namespace ironfield
