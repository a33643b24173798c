#pragma once
// Ctrl+Z and Ctrl+Y in the editor: the last step taken back, or brought back.
#include "editor/editor_state.h"

namespace ironfield {

// Both return false when there is nothing to undo or redo.
bool UndoEdit(EditorState& editor, EditorWorld& world);
bool RedoEdit(EditorState& editor, EditorWorld& world);

// Keeps the view within the scroll range of the map (after a new, loaded or restored map).
void KeepCameraOnMap(MapState& map);

// A whole map replaced the one in memory: the view stays on it, its surface is drawn anew.
void ShowNewMap(EditorWorld& world);

}  // namespace ironfield
