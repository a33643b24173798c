#pragma once
// Two rows of figures at the top edge for tuning: the debug console (the editor's
// selection and the test tank) and the frame-rate readout.
#include <string>

namespace ironfield {

struct BattleSim;
struct Pacing;
class PictureKey;
struct Surface;
struct TextCache;

// "TowerCor: " figure: the turret angle cut to two decimals, then whole degrees.
std::string TurretAngleText(float turretAngle);

// The editor's row: the selected cell, and the test tank's figures in a test drive.
void DrawDebugConsole(Surface& target, TextCache& text, const BattleSim& sim);
// What the console is drawn from; false while it shows a test tank, whose figures
// change as it drives.
bool KeyDebugConsole(const BattleSim& sim, PictureKey& key);

// "FPS:", "TPS:", "FSync:", "TSync:" at the top left, while ShowFPS is on. The average
// it shows is taken every 50 frames by AverageFrameRate, in every frame the readout is on.
void DrawFrameRateReadout(Surface& target, TextCache& text, const Pacing& pacing);
void KeyFrameRateReadout(const Pacing& pacing, PictureKey& key);

}  // namespace ironfield
