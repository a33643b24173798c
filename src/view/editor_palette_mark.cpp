#include "view/editor_palette_mark.h"

#include "base/color.h"
#include "render/draw.h"

namespace ironfield {

void DrawPaletteMark(Surface& backBuffer, int kind) {
    if (kind < 1) return;
    // The palette's buttons are 45 pixels apart along the bottom strip, from x = 5.
    const float left = 5.0f + 45.0f * float(kind - 1);
    DrawBox(backBuffer, left + 1, 811, 42, 42, ColorTextActive, 2, false);
}

}  // namespace ironfield
