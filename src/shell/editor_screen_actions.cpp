/*
 * Connects the editor screen's mouse and keys to the editor's actions. Each handler builds an
 * EditorWorld from the Game's simulation, view, resources, log, maps folder and tick rate, calls
 * the editor action, and opens any notice the action returns. Painting, undo and redo all work on
 * game.editor. A press ends the current stroke, so the next painted cell starts a new one. Ctrl
 * chords clear their key once they act.
 */
#include <optional>
#include <utility>

#include "base/key_codes.h"
#include "battle/battle_sim.h"
#include "editor/brush.h"
#include "editor/editor_actions.h"
#include "editor/undo.h"
#include "shell/editor_screen.h"
#include "shell/game.h"
#include "shell/notice_panel.h"
#include "tanks/actions.h"
#include "world/map_lookup.h"

namespace ironfield {

namespace {

// A fresh EditorWorld is built on each call; its maps folder is the "maps" folder under the game
// folder.
EditorWorld WorldOf(Game& game) {
    return EditorWorld{game.sim, game.view, game.resources, game.log, game.dir / "maps", game.pacing.TickRate};
}

std::string& FieldText(Game& game, int control) { return game.menu.MenuControls[size_t(control)].Text; }

// An action with nothing to report returns an empty optional and no panel opens.
void Show(Game& game, std::optional<Notice> notice) {
    if (notice) OpenNotice(game.notice, std::move(*notice));
}

void PaintUnderMouse(Game& game) {
    // Nothing is painted unless ObjectUnderMouse finds a cell at the mouse position.
    if (!ObjectUnderMouse(game.sim.map, game.input.MouseX, game.input.MouseY)) return;
    EditorWorld world = WorldOf(game);
    Show(game, PaintSelected(game.editor, world));
}

// A key held with Ctrl acts once per press.
bool CtrlKey(Game& game, int key) {
    auto& keys = game.input.KeyStates;
    if (!keys[KeyCtrl] || !keys[size_t(key)]) return false;
    // Clearing the key is what makes a held chord act once; it acts again only after a key down
    // sets the state again.
    keys[size_t(key)] = false;
    return true;
}

}  // namespace

void EditorControlAction(Game& game, int control) {
    // Controls outside ControlClearMap..ControlTestBattle are passed to PickBrush by their index.
    if (control < ControlClearMap || control > ControlTestBattle) {
        PickBrush(game.editor, control);
        return;
    }
    EditorFields fields{FieldText(game, ControlMapName), FieldText(game, ControlMapSize), game.maps.SelectedName()};
    EditorWorld world = WorldOf(game);
    std::optional<Notice> notice = EditorAction(game.editor, world, fields, control);
    // Only the size text is copied back into its field, so an action may change the size the field
    // shows; the name field keeps its text.
    FieldText(game, ControlMapSize) = fields.size;
    Show(game, std::move(notice));
}

void EditorCellAction(Game& game) { PaintUnderMouse(game); }

bool EditorPress(Game& game) {
    // The stroke ends on every press, whether or not the help is open.
    EndStroke(game.editor.history);
    return game.editor.HelpOpen;
}

bool EditorHelpClick(Game& game) {
    if (!game.editor.HelpOpen) return false;
    game.editor.HelpOpen = false;
    return true;
}

void EndTestBattle(Game& game) {
    ClearTanks(game.sim);
    game.sim.mode = BattleMode::None;
}

void EditorPaintHeld(Game& game) {
    // ControlHovered comes from HoverStep, so painting stops while the mouse is over any enabled
    // control; only button 1 paints.
    if (!game.menu.ControlHovered && game.input.MouseButton == 1) PaintUnderMouse(game);
}

void EditorKeys(Game& game) {
    auto& keys = game.input.KeyStates;
    if (keys[KeyF1]) {
        // Keys held when the help opens must not close it at once.
        keys.fill(false);
        game.editor.HelpOpen = true;
        return;
    }
    EditorWorld world = WorldOf(game);
    // Undo and redo both run in one call if both chords are down.
    if (CtrlKey(game, KeyZ)) UndoEdit(game.editor, world);
    if (CtrlKey(game, KeyY)) RedoEdit(game.editor, world);
}

void EditorHelpKeys(Game& game) {
    auto& keys = game.input.KeyStates;
    // The first held key found clears every key state, so none of them acts after the help closes.
    for (bool held : keys) {
        if (!held) continue;
        keys.fill(false);
        game.editor.HelpOpen = false;
        return;
    }
}

}  // namespace ironfield
