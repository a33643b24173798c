#include "render/raster.h"

#include <cstring>
#include <vector>

#include "render/clip.h"

namespace ironfield {

namespace {

// Runs op(dstRow, srcRow, count) over every row of the clipped block. A block
// read from the surface it is written to is first taken out into a copy, so an
// overlapping move reads the original pixels.
template <typename RowOp>
void ForEachRow(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RowOp op) {
    Block b{dx, dy, w, h, sx, sy};
    if (!ClipBlock(dst, src, b)) return;
    if (&dst == &src) {
        Surface copy(b.w, b.h);
        for (int y = 0; y < b.h; ++y) std::memcpy(copy.Row(y), src.Row(b.sy + y) + b.sx, size_t(b.w) * 4);
        for (int y = 0; y < b.h; ++y) op(dst.Row(b.dy + y) + b.dx, copy.Row(y), b.w);
        return;
    }
    for (int y = 0; y < b.h; ++y) op(dst.Row(b.dy + y) + b.dx, src.Row(b.sy + y) + b.sx, b.w);
}

// Nearest source index for the destination indices first .. first + count - 1 of
// a span of `total`, sampling at pixel centres; -1 where the sample falls outside
// the source.
std::vector<int> NearestMap(int first, int count, int total, int srcStart, int srcCount, int srcLimit) {
    std::vector<int> map(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int64_t s = int64_t(srcStart) + (2 * int64_t(first + i) + 1) * srcCount / (2 * int64_t(total));
        map[size_t(i)] = (s >= 0 && s < srcLimit) ? int(s) : -1;
    }
    return map;
}

}  // namespace

void CopyRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    ForEachRow(dst, dx, dy, w, h, src, sx, sy,
               [](uint32_t* d, const uint32_t* s, int n) { std::memcpy(d, s, size_t(n) * 4); });
}

void AndRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    ForEachRow(dst, dx, dy, w, h, src, sx, sy, [](uint32_t* d, const uint32_t* s, int n) {
        for (int i = 0; i < n; ++i) d[i] &= s[i];
    });
}

void OrRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    ForEachRow(dst, dx, dy, w, h, src, sx, sy, [](uint32_t* d, const uint32_t* s, int n) {
        for (int i = 0; i < n; ++i) d[i] |= s[i];
    });
}

void StretchCopy(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw == sw && dh == sh) {
        CopyRect(dst, dx, dy, dw, dh, src, sx, sy);
        return;
    }
    int64_t x1 = dx, y1 = dy, x2 = int64_t(dx) + dw, y2 = int64_t(dy) + dh;
    if (!ClipRect(dst, x1, y1, x2, y2)) return;
    // Only the visible part of the destination is mapped.
    const int firstCol = int(x1 - dx), cols = int(x2 - x1);
    const int firstRow = int(y1 - dy), rows = int(y2 - y1);
    std::vector<int> colMap = NearestMap(firstCol, cols, dw, sx, sw, src.width);
    std::vector<int> rowMap = NearestMap(firstRow, rows, dh, sy, sh, src.height);
    // Stretching a surface onto itself reads the original pixels.
    const Surface* from = &src;
    Surface copy;
    if (&dst == &src) {
        copy = src;
        from = &copy;
    }
    for (int r = 0; r < rows; ++r) {
        int srcRow = rowMap[size_t(r)];
        if (srcRow < 0) continue;
        const uint32_t* s = from->Row(srcRow);
        uint32_t* d = dst.Row(int(y1) + r) + x1;
        for (int c = 0; c < cols; ++c) {
            int srcCol = colMap[size_t(c)];
            if (srcCol >= 0) d[c] = s[srcCol];
        }
    }
}

}  // namespace ironfield
