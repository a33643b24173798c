#pragma once
// The steps of every screen that the screen table names: builders, update steps and
// drawing, and what Escape and leaving do. Each screen's own file holds its steps.
#include <cstdint>

namespace ironfield {

struct Display;
struct Game;

// Draws a background index anew (the table has one picture, so it is always 0).
void PickBackground(Game& game);

// DrawBackground with the picked background picture.
void DrawScreenBackground(Display& display);

// The player-control step as the menus need it: text entry, else Escape.
void PlayerControlStep(Game& game);

// The update of the main menu, the options and the map selection: the mouse, then,
// unless a notice is open, the keys, the update count and the hover.
void MenuUpdate(Game& game);
// The update of the tank selection and the results, screens that open no notice: a
// counted tick, the mouse, the keys and the hover, every frame.
void PickerUpdate(Game& game);

// What Escape does where it leaves the screen.
void EscapeQuits(Game& game);
void EscapeToMainMenu(Game& game);

void BuildLoadingScreen(Game& game);
void LoadingUpdate(Game& game);
void DrawLoadingScreen(Game& game);

void BuildMainMenu(Game& game);
void DrawMainMenu(Game& game);

void BuildOptionsScreen(Game& game);
void DrawOptionsScreen(Game& game);
// A released toggle flips its option.
void OptionsAction(Game& game, int index);
// Takes the options back from the options screen's controls and saves them.
void LeaveOptionsScreen(Game& game);

void BuildMapSelection(Game& game);
void DrawMapSelection(Game& game);
// "<" and ">" page through the map list.
void MapSelectionAction(Game& game, int index);

void BuildTankSelection(Game& game);
void DrawTankSelection(Game& game);
// "<" and ">" page through the catalogue.
void TankSelectionAction(Game& game, int index);

void BuildNetworkScreen(Game& game);
void NetworkUpdate(Game& game);
void DrawNetworkScreen(Game& game);

void BuildBattleScreen(Game& game);
void BattleUpdate(Game& game);
// The battle's picture from its state: the map, the tanks, shells, sprites, texts and
// overlays. Live battles and replays draw through it alike.
void DrawBattleFrame(Game& game);

// The battle screen playing a recording back.
void BuildReplayScreen(Game& game);
void ReplayUpdate(Game& game);
void LeaveReplayScreen(Game& game);

void BuildResultsScreen(Game& game);
void DrawResultsScreen(Game& game);

void BuildEditorScreen(Game& game);
void EditorUpdate(Game& game);

}  // namespace ironfield
