#pragma once
// Window events only record input; the loops and the game logic read it once per frame.

namespace ironfield {

struct Game;

// Handles every pending window event: keys, mouse buttons, resize, close.
void PumpEvents(Game& game);

// The cursor in back-buffer pixels, through the window's scale.
void UpdateMouse(Game& game);

// The keyboard handling of the menus: text entry into a focused field, else Escape.
// Returns true when a focused field took the frame's keys.
bool MenuKeyboard(Game& game);

}  // namespace ironfield
