#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "render/clip.h"
#include "render/coords.h"
#include "render/raster.h"

namespace ironfield {

namespace {

// The pixels [left, right) x [top, bottom) a shape may paint; by default all.
struct Window {
    int64_t left = INT64_MIN, top = INT64_MIN, right = INT64_MAX, bottom = INT64_MAX;
};

// Paints pixels x1 .. x2 (inclusive) of row y, clipped to the surface and the window.
void Span(Surface& dst, int64_t y, int64_t x1, int64_t x2, uint32_t pixel, PenMode mode, const Window& w = {}) {
    if (y < std::max<int64_t>(0, w.top) || y >= std::min<int64_t>(dst.height, w.bottom)) return;
    x1 = std::max<int64_t>({x1, 0, w.left});
    x2 = std::min<int64_t>({x2, int64_t(dst.width) - 1, w.right - 1});
    if (x1 > x2) return;
    uint32_t* row = dst.Row(int(y));
    if (mode == PenMode::Mask) {
        for (int64_t x = x1; x <= x2; ++x) row[x] &= pixel;
    } else {
        std::fill(row + x1, row + x2 + 1, pixel);
    }
}

void Plot(Surface& dst, int64_t x, int64_t y, uint32_t pixel, PenMode mode, const Window& w = {}) {
    Span(dst, y, x, x, pixel, mode, w);
}

// A one-pixel line between whole-pixel end points, both ends included. Each
// step along the longer axis takes the nearest pixel on the other axis; only
// the steps that can land on the surface are walked.
void ThinLine(Surface& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel, PenMode mode) {
    const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    if (steep) std::swap(x1, y1), std::swap(x2, y2);
    // Walk from the smaller end so that a line and its reverse are the same pixels.
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const int64_t limit = steep ? dst.height : dst.width;
    const int64_t from = std::max<int64_t>(x1, 0), to = std::min<int64_t>(x2, limit - 1);
    if (from > to) return;
    // y = y1 + floor((2 (x - x1) dy + dx) / (2 dx)): rounded to nearest, halves upward.
    // The quotient and remainder are carried from step to step; as |dy| <= dx, each
    // step moves the quotient by at most one, so no division runs inside the loop.
    const int64_t den = 2 * std::max<int64_t>(dx, 1), step = dx != 0 ? 2 * dy : 0;
    const int64_t num = dx != 0 ? 2 * (from - x1) * dy + dx : 0;
    int64_t quotient = num >= 0 ? num / den : -((-num + den - 1) / den);
    int64_t remainder = num - quotient * den;  // in [0, den)
    for (int64_t x = from; x <= to; ++x) {
        const int64_t y = y1 + quotient;
        if (steep) {
            Plot(dst, y, x, pixel, mode);
        } else {
            Plot(dst, x, y, pixel, mode);
        }
        remainder += step;
        if (remainder >= den) {
            remainder -= den;
            ++quotient;
        } else if (remainder < 0) {
            remainder += den;
            --quotient;
        }
    }
}

// The x interval [lo, hi] of row height Y where c * X + k lies in [from, to].
bool Slab(double c, double k, double from, double to, double& lo, double& hi) {
    if (c == 0) {
        lo = -HUGE_VAL, hi = HUGE_VAL;
        return k >= from && k <= to;
    }
    double a = (from - k) / c, b = (to - k) / c;
    lo = std::min(a, b), hi = std::max(a, b);
    return true;
}

// A wide line drawn like a round pen: every pixel whose centre lies within
// width / 2 of the segment. Odd widths centre the stroke on the pixel centres
// of the end points, even widths on their corners, so either covers exactly
// `width` pixels across a straight line. One span per row.
void WideLine(Surface& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int width, uint32_t pixel, PenMode mode) {
    const double shift = (width % 2) ? 0.5 : 0.0, r = width / 2.0, eps = 1e-9;
    const double ax = double(x1) + shift, ay = double(y1) + shift;
    const double bx = double(x2) + shift, by = double(y2) + shift;
    const double ddx = bx - ax, ddy = by - ay, len2 = ddx * ddx + ddy * ddy, len = std::sqrt(len2);
    int64_t top = int64_t(std::floor(std::min(ay, by) - r)), bottom = int64_t(std::ceil(std::max(ay, by) + r));
    top = std::max<int64_t>(top, 0);
    bottom = std::min<int64_t>(bottom, int64_t(dst.height) - 1);
    for (int64_t py = top; py <= bottom; ++py) {
        const double Y = double(py) + 0.5;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        auto cap = [&](double cx, double cy) {
            double h2 = r * r - (Y - cy) * (Y - cy);
            if (h2 < 0) return;
            double h = std::sqrt(h2);
            lo = std::min(lo, cx - h), hi = std::max(hi, cx + h);
        };
        cap(ax, ay);
        cap(bx, by);
        if (len2 > 0) {
            // Between the ends: projection inside the segment, distance within
            // r. Both are linear in X - ax.
            double l1, h1, l2, h2;
            if (Slab(ddx, (Y - ay) * ddy, 0, len2, l1, h1) &&
                Slab(ddy, -(Y - ay) * ddx, -r * len, r * len, l2, h2)) {
                double l = std::max(l1, l2), h = std::min(h1, h2);
                if (l <= h) lo = std::min(lo, ax + l), hi = std::max(hi, ax + h);
            }
        }
        if (lo > hi) continue;
        Span(dst, py, int64_t(std::ceil(lo - 0.5 - eps)), int64_t(std::floor(hi - 0.5 + eps)), pixel, mode);
    }
}

// One-pixel circle outline by the midpoint rule: a closed 8-connected ring.
void ThinCircle(Surface& dst, int64_t cx, int64_t cy, int64_t r, uint32_t pixel, PenMode mode, const Window& w) {
    int64_t x = r, y = 0, err = 1 - r;
    while (x >= y) {
        // The octant points; on the diagonals and axes some coincide, which
        // neither pen mode minds.
        const int64_t px[8] = {x, y, -y, -x, -x, -y, y, x};
        const int64_t py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int i = 0; i < 8; ++i) Plot(dst, cx + px[i], cy + py[i], pixel, mode, w);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// Largest h >= 0 with h * h <= v, or -1 when v < 0.
int64_t FloorSqrt(double v) {
    if (v < 0) return -1;
    auto h = int64_t(std::sqrt(v));
    while (double(h) * double(h) > v) --h;
    while (double(h + 1) * double(h + 1) <= v) ++h;
    return h;
}

// The pixels at distance d from the centre with inner < d <= outer (the whole
// disc when inner is negative): `width` pixels across for either parity.
void Ring(Surface& dst, int64_t cx, int64_t cy, double inner, double outer, uint32_t pixel, PenMode mode,
          const Window& w) {
    const int64_t reach = FloorSqrt(outer * outer);
    const double in2 = inner >= 0 ? inner * inner : -1;
    const int64_t top = std::max<int64_t>(0, w.top), bottom = std::min<int64_t>(dst.height, w.bottom);
    const int64_t first = std::max(-reach, top - cy), last = std::min(reach, bottom - 1 - cy);
    for (int64_t dy = first; dy <= last; ++dy) {
        const double d2 = double(dy) * double(dy);
        const int64_t out = FloorSqrt(outer * outer - d2);
        if (out < 0) continue;
        // Pixels with dx * dx + dy * dy <= inner * inner stay clear.
        const int64_t hole = in2 < 0 ? -1 : FloorSqrt(in2 - d2);
        if (hole < 0) {
            Span(dst, cy + dy, cx - out, cx + out, pixel, mode, w);
        } else {
            Span(dst, cy + dy, cx - out, cx - hole - 1, pixel, mode, w);
            Span(dst, cy + dy, cx + hole + 1, cx + out, pixel, mode, w);
        }
    }
}

void CircleIn(Surface& dst, float cx, float cy, float radius, Color color, int penWidth, bool filled, PenMode mode,
              const Window& w) {
    int32_t x, y, r;
    if (!PixelCoord(cx, x) || !PixelCoord(cy, y) || !PixelCoord(radius, r) || r < 0) return;
    const double halfPen = std::max(penWidth, 1) / 2.0;
    // Nothing to walk round when the circle misses the surface altogether.
    const double reach = r + halfPen + 1;
    if (x + reach < 0 || y + reach < 0 || x - reach >= dst.width || y - reach >= dst.height) return;
    if (filled) {
        Ring(dst, x, y, -1, r + halfPen, ToPixel(color), mode, w);
    } else if (penWidth <= 1) {
        ThinCircle(dst, x, y, r, ToPixel(color), mode, w);
    } else {
        Ring(dst, x, y, r - halfPen, r + halfPen, ToPixel(color), mode, w);
    }
}

}  // namespace

void SetPixel(Surface& dst, int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < dst.width && y < dst.height) dst.Set(x, y, ToPixel(color));
}

void FillRect(Surface& dst, int x1, int y1, int x2, int y2, Color color) {
    int64_t l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (!ClipRect(dst, l, t, r, b)) return;
    for (int64_t y = t; y < b; ++y) Span(dst, y, l, r - 1, ToPixel(color), PenMode::Copy);
}

void DrawLine(Surface& dst, float x1, float y1, float x2, float y2, Color color, int penWidth, PenMode mode) {
    int32_t ax, ay, bx, by;
    if (!PixelCoord(x1, ax) || !PixelCoord(y1, ay) || !PixelCoord(x2, bx) || !PixelCoord(y2, by)) return;
    if (penWidth <= 1) {
        ThinLine(dst, ax, ay, bx, by, ToPixel(color), mode);
    } else {
        WideLine(dst, ax, ay, bx, by, penWidth, ToPixel(color), mode);
    }
}

void DrawCircle(Surface& dst, float cx, float cy, float radius, Color color, int penWidth, bool filled, PenMode mode) {
    CircleIn(dst, cx, cy, radius, color, penWidth, filled, mode, Window{});
}

void DrawCircleWithin(Surface& dst, float cx, float cy, float radius, Color color, int penWidth, int left, int top,
                      int right, int bottom) {
    CircleIn(dst, cx, cy, radius, color, penWidth, false, PenMode::Copy, Window{left, top, right, bottom});
}

}  // namespace ironfield
