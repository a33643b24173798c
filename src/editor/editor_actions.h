#pragma once
// The editor's action buttons, by control index: 3 new map of the field's size,
// 4 load and 5 save the map named in the name field, 6 clear, 7 save and 8 load the
// route points of the map selected in the map list, 9 the test drive.
#include <optional>

#include "editor/editor_state.h"

namespace ironfield {

enum EditorControl : int {
    ControlMapName = 1,
    ControlMapSize = 2,
    ControlClearMap = 3,
    ControlLoadMap = 4,
    ControlSaveMap = 5,
    ControlClearRoutes = 6,
    ControlSaveRoutes = 7,
    ControlLoadRoutes = 8,
    ControlTestBattle = 9,
};

std::optional<Notice> EditorAction(EditorState& editor, EditorWorld& world, EditorFields& fields, int control);

}  // namespace ironfield
