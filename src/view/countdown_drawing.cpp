/*
 * Works out how many whole seconds of a countdown are left on the game clock and draws them as two
 * digits under a caption, near the middle of the screen. DrawCountdown passes CountdownRemaining's
 * result through CountdownFigure.
 */
#include "view/countdown_drawing.h"

#include <algorithm>

#include "base/numeric.h"
#include "battle/battle_flow.h"

namespace ironfield {

int32_t CountdownRemaining(uint32_t now, uint32_t start, int32_t seconds) {
    // Divides the clock's elapsed count by 1000 and floors it, so the figure drops only when a
    // full second has passed. For example, 10 seconds with 2500 elapsed leaves 10 - 2 = 8.
    return seconds - FloorInt(ClockSince(now, start) / 1000.0);
}

std::string CountdownFigure(int32_t remaining) {
    // A countdown held past its end (a notice open as it ran out) stays at zero.
    const int32_t shown = std::max(remaining, 0);
    std::string figure = std::to_string(shown);
    // A single digit gets a leading zero: 5 becomes "05" and 0 becomes "00". Values of 10 and up
    // are left as they are.
    if (shown <= 9) figure.insert(0, 1, '0');
    return figure;
}

void DrawCountdown(std::string_view caption, uint32_t start, int32_t seconds, uint32_t now, Surface& backBuffer,
                   TextCache& text) {
    const std::string figure = CountdownFigure(CountdownRemaining(now, start, seconds));
    DrawTextShadowed(text, backBuffer, caption, 600, 380, ColorText, ColorShadow, -1, 16, "Console", false);
    DrawTextShadowed(text, backBuffer, figure, 680, 400, ColorText, ColorShadow, -1, 48, "Console", true);
}

}  // namespace ironfield
