#pragma once
// The editor screen's mouse and keys, between the menu handlers and the editor's actions.

namespace ironfield {

struct Game;

// An action button (controls 3..9) or a palette button (controls 12..36) released.
void EditorControlAction(Game& game, int control);
// A release that hit no control: the cell under the mouse is painted.
void EditorCellAction(Game& game);
// A press on the editor screen: the next painted cell starts a new stroke. Returns
// true when the press only closes the help and must go no further.
bool EditorPress(Game& game);
// A release while the help is shown closes it; returns whether it did.
bool EditorHelpClick(Game& game);
// Escape in the editor: the test drive ends.
void EndTestBattle(Game& game);

// On every tick while the left button is held over no control: paint the cell under the mouse.
void EditorPaintHeld(Game& game);
// F1 shows the help, Ctrl+Z undoes, Ctrl+Y redoes; each once per press.
void EditorKeys(Game& game);
// While the help is shown, the first key closes it and does nothing else.
void EditorHelpKeys(Game& game);

// The editor's frame in its layer order: the map, the highlight, base rings, route
// points, then the test drive's tanks and shells or the panels and controls; the help.
void DrawEditorFrame(Game& game);

}  // namespace ironfield
