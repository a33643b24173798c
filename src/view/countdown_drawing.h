#pragma once
// The big countdown in the middle of the battle screen, before the start and after
// the battle is decided.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// Whole seconds left of a countdown of `seconds` started at `start`, on the game clock.
int32_t CountdownRemaining(uint32_t now, uint32_t start, int32_t seconds);

// The figure as shown: two digits ("10", "05", "01"), never below "00".
std::string CountdownFigure(int32_t remaining);

// The caption and the figure.
void DrawCountdown(std::string_view caption, uint32_t start, int32_t seconds, uint32_t now, Surface& backBuffer,
                   TextCache& text);

}  // namespace ironfield
