#pragma once
// The editor's help: a panel over the middle of the screen listing its mouse and keys.
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

void DrawEditorHelp(Surface& backBuffer, TextCache& text);

}  // namespace ironfield
