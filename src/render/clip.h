#pragma once
// Clipping shared by the block transfers: trims a block so that it lies inside
// both the target and the source, with 64-bit sums so that no caller's
// coordinates can overflow.
#include <algorithm>
#include <cstdint>

#include "platform/surface.h"

namespace ironfield {

struct Block {
    int dx, dy, w, h, sx, sy;
};

// False when nothing of the block remains.
inline bool ClipBlock(const Surface& dst, const Surface& src, Block& b) {
    int64_t dx = b.dx, dy = b.dy, w = b.w, h = b.h, sx = b.sx, sy = b.sy;
    if (w <= 0 || h <= 0) return false;
    // Trim the left/top so both origins are inside, then the right/bottom.
    int64_t cutX = std::max<int64_t>({0, -dx, -sx});
    int64_t cutY = std::max<int64_t>({0, -dy, -sy});
    dx += cutX, sx += cutX, w -= cutX;
    dy += cutY, sy += cutY, h -= cutY;
    w = std::min<int64_t>({w, int64_t(dst.width) - dx, int64_t(src.width) - sx});
    h = std::min<int64_t>({h, int64_t(dst.height) - dy, int64_t(src.height) - sy});
    if (w <= 0 || h <= 0) return false;
    b = {int(dx), int(dy), int(w), int(h), int(sx), int(sy)};
    return true;
}

// The part of the rectangle [x1, x2) x [y1, y2) inside the surface; false when empty.
inline bool ClipRect(const Surface& s, int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, s.width);
    y2 = std::min<int64_t>(y2, s.height);
    return x1 < x2 && y1 < y2;
}

}  // namespace ironfield
