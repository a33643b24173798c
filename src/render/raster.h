#pragma once
// Block transfers and the simple shapes everything on screen is built from.
// All of them clip to the target; rectangles outside it draw nothing.
#include <cstdint>

#include "base/color.h"
#include "platform/surface.h"

namespace ironfield {

// Plain copy of a w x h block from src (sx, sy) to dst (dx, dy).
void CopyRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);
// dst := dst AND src over the block (the mask step of a transparent blit).
void AndRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);
// dst := dst OR src over the block (the image step of a transparent blit).
void OrRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);
// Copy of the block (sx, sy, sw, sh) of src stretched onto (dx, dy, dw, dh) of dst, nearest pixel.
void StretchCopy(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);
// dst := (src * alpha + dst * (255 - alpha)) / 255 over the area both surfaces share.
// Returns whether any pixel of dst changed.
bool BlendConstant(Surface& dst, const Surface& src, uint8_t alpha);
// dst := src over the area both share; returns whether any pixel of dst changed.
bool CopySurface(Surface& dst, const Surface& src);
// The same blend with one colour over the whole of dst (a stretched one-colour picture).
void BlendColor(Surface& dst, Color color, uint8_t alpha);

enum class PenMode { Copy, Mask };  // Mask: dst := dst AND pen colour

void SetPixel(Surface& dst, int x, int y, Color color);
void FillRect(Surface& dst, int x1, int y1, int x2, int y2, Color color);  // corners inclusive of x1,y1, exclusive of x2,y2
void DrawLine(Surface& dst, float x1, float y1, float x2, float y2, Color color, int penWidth = 1, PenMode mode = PenMode::Copy);
void DrawCircle(Surface& dst, float cx, float cy, float radius, Color color, int penWidth = 1, bool filled = false,
                PenMode mode = PenMode::Copy);
// The outline of that circle only over the pixels [left, right) x [top, bottom), exactly
// as the whole circle paints them there.
void DrawCircleWithin(Surface& dst, float cx, float cy, float radius, Color color, int penWidth, int left, int top,
                      int right, int bottom);

}  // namespace ironfield
