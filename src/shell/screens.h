#pragma once
// Every screen: a builder that lays out its controls and a frame loop that runs
// while ScreenState keeps the screen's value.
#include <cstdint>

namespace ironfield {

struct Game;

// Draws a background index anew (the table has one picture, so it is always 0).
void PickBackground(Game& game);

// DrawBackground with the picked background picture.
void DrawScreenBackground(Game& game);

// The player-control step as the menus need it: text entry, else Escape.
void PlayerControlStep(Game& game);

// A menu frame's input: the mouse, then (unless a notice is open) the keys, the
// update count and the hover step.
void MenuInputSteps(Game& game);

void BuildLoadingScreen(Game& game);
void BuildMainMenu(Game& game);
void BuildOptionsScreen(Game& game);
void BuildMapSelection(Game& game);
void BuildTankSelection(Game& game);
void BuildEditorScreen(Game& game);
void BuildNetworkScreen(Game& game);
void BuildBattleScreen(Game& game);
void BuildResultsScreen(Game& game);

void RunLoadingLoop(Game& game);
void RunMainMenuLoop(Game& game);
void RunOptionsLoop(Game& game);
void RunMapSelectionLoop(Game& game);
void RunTankSelectionLoop(Game& game);
void RunEditorLoop(Game& game);
void RunNetworkLoop(Game& game);
void RunBattleLoop(Game& game);
void RunReplayLoop(Game& game);
void RunResultsLoop(Game& game);

// The battle's picture from its state: the map, the tanks, shells, sprites, texts and
// overlays. Live battles and replays draw through it alike.
void DrawBattleFrame(Game& game);

// Screen actions of action buttons and toggles.
void MapSelectionAction(Game& game, int index);
void TankSelectionAction(Game& game, int index);
void OptionsAction(Game& game, int index);

// Takes the options back from the options screen's controls and saves them.
void LeaveOptionsScreen(Game& game);

// Runs the chain of screens from the current ScreenState until the game exits.
void RunScreens(Game& game);

// The screen that follows `leaving` for the new state, or -1 when the table has no
// such transition.
int32_t NextScreen(int32_t leaving, int32_t state);

}  // namespace ironfield
