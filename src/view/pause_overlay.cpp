#include "view/pause_overlay.h"

#include "render/raster.h"

namespace ironfield {

void DrawPauseOverlay(Surface& backBuffer, TextCache& text) {
    // Dimmed enough to tell at a glance that nothing moves, light enough to see the field.
    BlendColor(backBuffer, Rgb(0, 0, 0), 128);
    // Under the countdowns, which may be on the frame.
    DrawTextShadowed(text, backBuffer, "Пауза", 640, 480, ColorText, ColorShadow, -1, 48, "Console", true);
}

}  // namespace ironfield
