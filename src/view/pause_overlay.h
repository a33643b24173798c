#pragma once
// "Пауза" over the last battle frame, dimmed, while the game is paused.
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

void DrawPauseOverlay(Surface& backBuffer, TextCache& text);

}  // namespace ironfield
