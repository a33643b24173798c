#pragma once
// Two rows of figures at the top edge for tuning: the debug console (the editor's
// selection and the test tank) and the frame-rate readout.
#include <string>

namespace ironfield {

struct BattleSim;
struct Pacing;
struct Surface;
struct TextCache;

// "TowerCor: " figure: the turret angle cut to two decimals, then whole degrees.
std::string TurretAngleText(float turretAngle);

// The editor's row: the selected cell, and the test tank's figures in a test drive.
void DrawDebugConsole(Surface& target, TextCache& text, const BattleSim& sim);

// "FPS:", "TPS:", "FSync:", "TSync:" at the top left, while ShowFPS is on. The average
// frame rate is taken anew every 50 frames as the readout is drawn.
void DrawFrameRateReadout(Surface& target, TextCache& text, Pacing& pacing);

}  // namespace ironfield
