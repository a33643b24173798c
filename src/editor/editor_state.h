#pragma once
// What the map editor keeps besides the map: the brush, the undo history, the help
// overlay; and what its actions work on and report.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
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

// A notice the editor opens: a title and up to three lines.
struct EditorNotice {
    std::string title;
    std::vector<std::string> lines;
    bool isError = false;

    bool operator==(const EditorNotice&) const = default;
};

}  // namespace ironfield
