#pragma once
#include <string>

#include "shell/menu_control.h"

namespace ironfield {

struct Game;

// Empties the screen's controls (element 0 stays) and the focus.
void ClearControls(Game& game);

// Appends a control with the defaults every control starts from and returns it.
MenuControl& AddControl(Game& game, const std::string& caption, float left, float top, float width, float height,
                        int32_t kind, int32_t target = 0);

}  // namespace ironfield
