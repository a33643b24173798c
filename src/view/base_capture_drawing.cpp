#include "view/base_capture_drawing.h"

#include <string>

#include "render/draw.h"

namespace ironfield {

void DrawBaseCapture(const BattleSim& sim, Surface& backBuffer, TextCache& text) {
    const auto& bases = sim.map.Bases;
    const auto& teams = sim.battle.Teams;
    int16_t row = 0;
    for (size_t b = 1; b < bases.size(); ++b) {
        const Base& base = bases[b];
        if (base.Present.size() <= 1) continue;  // element 0 of the list is a placeholder
        for (size_t t = 1; t < base.TeamCounters.size(); ++t) {
            const int16_t count = base.TeamCounters[t];
            if (count == 0) continue;
            // The rows step by 15 times the base's number, in the game's 16-bit arithmetic.
            const float y = float(int16_t(row * 15 * int32_t(b)));
            DrawBoxCorners(backBuffer, 620, y + 10, 820, y + 13, ColorShadow, true);
            DrawBoxCorners(backBuffer, 620, y + 10, 820, y + 13, ColorFrame, false);
            // A base that needs no points is shown taken.
            const float filled = base.CaptureLimit > 0 ? 200.0f / float(base.CaptureLimit) * float(count) : 200.0f;
            DrawBoxCorners(backBuffer, 620, y + 10, 620 + filled, y + 13, ColorText, true);
            const std::string name = t < teams.size() ? teams[t].Name : std::string();
            DrawText(text, backBuffer, "Команда " + name + " захватывает базу №" + std::to_string(b), 220, y + 5,
                     ColorText, -1, 12, "Courier New", true);
            row = int16_t(row + 1);
        }
    }
}

}  // namespace ironfield
