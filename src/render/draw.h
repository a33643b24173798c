#pragma once
// The composite drawing operations of the interface.
#include <cstdint>
#include <string_view>

#include "base/color.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// Rectangle from (x, y) to (x + width, y + height), filled or outlined with the line width.
void DrawBox(Surface& target, float x, float y, float width, float height, Color color, int lineWidth, bool filled);

// Left edge of a button caption: centred by the width estimate length x size / 1.5.
float ButtonCaptionX(std::string_view caption, int16_t fontSize, float x, float w);

// The same rectangle laid out by its two corners, (x1, y1) included and (x2, y2) not.
void DrawBoxCorners(Surface& target, float x1, float y1, float x2, float y2, Color color, bool filled);

// Framed button with its caption centred by the estimate length x size / 1.5, in "Fixedsys".
void DrawButton(TextCache& text, Surface& target, std::string_view caption, int16_t fontSize, float x, float y, float w,
                float h, Color fill, Color textColor, Color frame, bool noFill);

// Whether a text box of width w shows its text: w > length x size x 0.67.
bool TextBoxFits(std::string_view content, int16_t fontSize, float w);

// Framed field with outlined text, drawn only when the estimate length x size x 0.67 fits.
void DrawTextBox(TextCache& text, Surface& target, std::string_view content, int16_t fontSize, float x, float y,
                 float w, float h, Color fill, Color textColor, Color frame, bool ignored = false);

// The background picture stretched over the whole target.
void DrawBackground(Surface& target, const Surface& background);

// Transparent blit: target AND mask, then target OR image, over the same rectangle.
void BlitMasked(Surface& target, float x, float y, float width, float height, const Surface& mask,
                const Surface& image);

// A logo picture through its mask with its top-left at (x, y).
void DrawLogo(Surface& target, float x, float y, const Surface& logo, const Surface& mask);

}  // namespace ironfield
