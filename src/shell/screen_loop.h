#pragma once
// The one frame loop that runs every screen by its row of the screen table.

namespace ironfield {

struct Game;
struct ScreenRow;

// Runs the chain of screens from the current ScreenState until the game exits.
void RunScreens(Game& game);

// One screen from its builder to its leaving: frames run while ScreenState keeps the
// row's screen.
void RunScreen(Game& game, const ScreenRow& row);

// One frame of the screen: WaitFrame (a paused screen only shows "Пауза" and waits),
// the update steps, the drawing, the overlays, presentation, the state files a script
// asked for, and the pacing measurements.
void RunFrame(Game& game, const ScreenRow& row);

// Over the screen's picture: the debug console where the current screen shows it, the
// frame-rate readout while ShowFPS is on, and the open notice on a darkened frame.
void DrawFrameOverlays(Game& game);

}  // namespace ironfield
