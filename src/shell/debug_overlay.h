#pragma once
// Two rows of figures at the top edge for tuning: the debug console (the editor's
// selection and the test tank) and the frame-rate readout.
#include <string>

namespace ironfield {

struct Game;

// "TowerCor: " figure: the turret angle cut to two decimals, then whole degrees.
std::string TurretAngleText(float turretAngle);

// Presentation asks for it while DebugMode is on or the editor is open; it draws
// only in the editor: the selected cell, and the test tank's figures in a test drive.
void DrawDebugConsole(Game& game);

// "FPS:", "TPS:", "FSync:", "TSync:" at the top left, while ShowFPS is on.
void DrawFrameRateReadout(Game& game);

}  // namespace ironfield
