#pragma once
// The palette button of the kind being painted, framed so the map maker sees the brush.
#include "platform/surface.h"

namespace ironfield {

// `kind` is the brush's kind id; 0 (nothing picked yet) draws nothing.
void DrawPaletteMark(Surface& backBuffer, int kind);

}  // namespace ironfield
