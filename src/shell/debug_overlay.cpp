#include "shell/debug_overlay.h"

#include <string>

#include "base/numeric.h"
#include "base/text.h"
#include "render/text.h"
#include "shell/game.h"

namespace ironfield {

void DrawFrameRateReadout(Game& game) {
    Pacing& p = game.pacing;
    if (p.FrameCount == 50) {
        p.AverageFrameRate = static_cast<int16_t>(FloorInt(p.FrameRateSum / 50.0));
        p.FrameCount = 1;
        p.FrameRateSum = 0;
    }
    const Color white = Rgb(255, 255, 255);
    Surface& bb = game.display.BackBuffer;
    auto line = [&](const std::string& s, float x, float y) { DrawText(game.text, bb, s, x, y, white, -1, 8, "Console", false); };
    line("FPS: " + std::to_string(p.AverageFrameRate), 5, -2);
    line("TPS: " + std::to_string(p.TickRate), 5, 10);
    line("FSync: " + FormatFloat(p.FrameSync), 48, -2);
    line("TSync: " + FormatFloat(p.TickSync), 48, 10);
}

}  // namespace ironfield
