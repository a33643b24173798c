#pragma once
// The three handlers that make a screen's controls live. Actions happen on release;
// what a screen adds to them is in its row of the screen table.

namespace ironfield {

struct Game;

// Per frame: highlight the enabled control under the mouse (the "tock" plays on entering it).
void HoverStep(Game& game);
// Mouse down: the control under the mouse is pressed (the "tick" plays).
void PressHandler(Game& game);
// Mouse up: the notice's "Ok" first; otherwise the control under the mouse acts.
void ReleaseHandler(Game& game);
// The action of an action button, toggle or picture button of the current screen.
void ScreenAction(Game& game, int index);

}  // namespace ironfield
