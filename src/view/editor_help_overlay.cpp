/*
 * Draws the editor's help as a framed panel centred on a 1440 x 900 screen. Its height grows with
 * the number of help lines, and it carries a drop shadow, a title and one row per line.
 */
#include "view/editor_help_overlay.h"

#include "base/color.h"
#include "editor/editor_help.h"
#include "render/draw.h"

namespace ironfield {

namespace {

constexpr float kWidth = 900;
constexpr float kLineHeight = 24;

}  // namespace

void DrawEditorHelp(Surface& backBuffer, TextCache& text) {
    const auto lines = EditorHelpLines();
    // The 70 pixels hold the title and the margins. For example, 20 lines give 70 + 480 = 550
    // pixels, so top = (900 - 550) / 2 = 175.
    const float height = 70 + kLineHeight * float(lines.size());
    const float left = (1440 - kWidth) / 2, top = (900 - height) / 2;
    // The order matters: first the shadow, offset by 5 pixels, then the fill over it, then the
    // frame outline on top.
    DrawBox(backBuffer, left + 5, top + 5, kWidth, height, ColorFillDisabled, 1, true);
    DrawBox(backBuffer, left, top, kWidth, height, ColorFill, 1, true);
    DrawBox(backBuffer, left, top, kWidth, height, ColorFrame, 1, false);
    DrawTextShadowed(text, backBuffer, EditorHelpTitle(), left + 10, top + 10, ColorText, Rgb(0, 0, 0), -1, 24,
                     "Courier New", true);
    float y = top + 55;
    for (std::string_view line : lines) {
        DrawTextShadowed(text, backBuffer, line, left + 20, y, ColorText, Rgb(0, 0, 0), -1, 12, "Courier New", true);
        y += kLineHeight;
    }
}

}  // namespace ironfield
