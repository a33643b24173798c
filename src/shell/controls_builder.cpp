/*
 * Builds the current screen's list of menu controls, with element 0 kept as a blank entry.
 */
#include "shell/controls_builder.h"

#include "shell/game.h"

namespace ironfield {

void ClearControls(Game& game) {
    // assign(1, …) leaves exactly one default control at index 0.
    game.menu.MenuControls.assign(1, MenuControl{});
    game.menu.FocusedField = 0;
}

// Each control is tagged with the screen that is active when it is added. The returned reference
// points into MenuControls, and the next push_back can invalidate it.
MenuControl& AddControl(Game& game, const std::string& caption, float left, float top, float width, float height,
                        int32_t kind, int32_t target) {
    MenuControl c;
    c.Caption = caption;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Kind = kind;
    c.TargetState = target;
    c.Screen = game.ScreenState;
    game.menu.MenuControls.push_back(c);
    return game.menu.MenuControls.back();
}

}  // namespace ironfield
