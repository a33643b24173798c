#include "render/draw.h"

#include <algorithm>

#include "base/text.h"
#include "render/coords.h"
#include "render/raster.h"

namespace ironfield {

namespace {

// The 2-pixel frame of buttons and text boxes: two nested one-pixel outlines.
void DoubleFrame(Surface& target, float x, float y, float w, float h, Color frame) {
    DrawBox(target, x, y, w, h, frame, 1, false);
    DrawBox(target, x + 1, y + 1, w - 2, h - 2, frame, 1, false);
}

}  // namespace

// Corners (x, y) and (x + width, y + height) include the first and exclude the
// second, so a box 100 wide covers exactly 100 pixels and one 0 wide none. A
// wider outline grows evenly inward and outward from the one-pixel border.
void DrawBox(Surface& target, float x, float y, float width, float height, Color color, int lineWidth, bool filled) {
    int32_t x1, y1, x2, y2;
    if (!PixelCoord(x, x1) || !PixelCoord(y, y1) || !PixelCoord(x + width, x2) || !PixelCoord(y + height, y2)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    if (filled) {
        FillRect(target, x1, y1, x2, y2, color);
        return;
    }
    const int pen = std::clamp(lineWidth, 1, 1 << 16);
    const int out = (pen - 1) / 2, in = pen / 2;
    const int l = x1 - out, t = y1 - out, r = x2 + out, b = y2 + out;  // outer edge, exclusive right/bottom
    FillRect(target, l, t, r, y1 + in + 1, color);                     // top
    FillRect(target, l, y2 - 1 - in, r, b, color);                     // bottom
    FillRect(target, l, t, x1 + in + 1, b, color);                     // left
    FillRect(target, x2 - 1 - in, t, r, b, color);                     // right
}

void DrawBoxCorners(Surface& target, float x1, float y1, float x2, float y2, Color color, bool filled) {
    DrawBox(target, x1, y1, x2 - x1, y2 - y1, color, 1, filled);
}

float ButtonCaptionX(std::string_view caption, int16_t fontSize, float x, float w) {
    return float(x + (w - double(CharCount(caption)) * fontSize / 1.5) / 2);
}

void DrawButton(TextCache& text, Surface& target, std::string_view caption, int16_t fontSize, float x, float y, float w,
                float h, Color fill, Color textColor, Color frame, bool noFill) {
    if (!noFill) DrawBox(target, x, y, w, h, fill, 1, true);
    DoubleFrame(target, x, y, w, h, frame);
    DrawText(text, target, caption, ButtonCaptionX(caption, fontSize, x, w), y + 3, textColor, -1, fontSize, "Fixedsys",
             false);
}

bool TextBoxFits(std::string_view content, int16_t fontSize, float w) {
    return w > double(CharCount(content)) * fontSize * 0.67;
}

void DrawTextBox(TextCache& text, Surface& target, std::string_view content, int16_t fontSize, float x, float y,
                 float w, float h, Color fill, Color textColor, Color frame, bool) {
    DrawBox(target, x, y, w, h, fill, 1, true);
    DoubleFrame(target, x, y, w, h, frame);
    // A text estimated too long is left out whole rather than cut.
    if (TextBoxFits(content, fontSize, w))
        DrawTextOutlined(text, target, content, x + 10, y + 3, textColor, Rgb(0, 0, 0), -1, fontSize, "Courier New",
                         true);
}

void DrawBackground(Surface& target, const Surface& background) {
    StretchCopy(target, 0, 0, target.width, target.height, background, 0, 0, background.width, background.height);
}

void BlitMasked(Surface& target, float x, float y, float width, float height, const Surface& mask,
                const Surface& image) {
    int32_t left, top, w, h;
    if (!PixelCoord(x, left) || !PixelCoord(y, top) || !PixelCoord(width, w) || !PixelCoord(height, h)) return;
    AndRect(target, left, top, w, h, mask, 0, 0);
    OrRect(target, left, top, w, h, image, 0, 0);
}

void DrawLogo(Surface& target, float x, float y, const Surface& logo, const Surface& mask) {
    BlitMasked(target, x, y, float(logo.width), float(logo.height), mask, logo);
}

}  // namespace ironfield
