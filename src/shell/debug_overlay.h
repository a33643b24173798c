#pragma once

namespace ironfield {

struct Game;

// "FPS:", "TPS:", "FSync:", "TSync:" at the top left, while ShowFPS is on.
void DrawFrameRateReadout(Game& game);

}  // namespace ironfield
