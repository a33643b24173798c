#include "shell/debug_overlay.h"

#include <string>

#include "base/text.h"
#include "render/text.h"
#include "shell/game.h"
#include "shell/pacing.h"

namespace ironfield {

void DrawFrameRateReadout(Game& game) {
    Pacing& p = game.pacing;
    AverageFrameRate(p);
    const Color white = Rgb(255, 255, 255);
    Surface& bb = game.display.BackBuffer;
    auto line = [&](const std::string& s, float x, float y) { DrawText(game.text, bb, s, x, y, white, -1, 8, "Console", false); };
    line("FPS: " + std::to_string(p.AverageFrameRate), 5, -2);
    line("TPS: " + std::to_string(p.TickRate), 5, 10);
    line("FSync: " + FormatFloat(p.FrameSync), 48, -2);
    line("TSync: " + FormatFloat(p.TickSync), 48, 10);
}

}  // namespace ironfield
