#pragma once
// The three handlers that make a screen's controls live. Actions happen on release.

namespace ironfield {

struct Game;

// Per frame: highlight the enabled control under the mouse (the "tock" plays on entering it).
void HoverStep(Game& game);
// Mouse down: the control under the mouse is pressed (the "tick" plays).
void PressHandler(Game& game);
// Mouse up: the notice's "Ok" first; otherwise the control under the mouse acts.
void ReleaseHandler(Game& game);
// The action of an action button or toggle (kind 4) of the current screen.
void ScreenAction(Game& game, int index);

// Escape in the editor: the test battle ends.
void EndTestBattle(Game& game);

}  // namespace ironfield
