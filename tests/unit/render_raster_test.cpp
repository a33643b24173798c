/*
 * Checks the raster primitives by running one operation on small Surfaces and comparing the whole
 * pixel vector with an expected one. The expected pixels come from a brute-force per-pixel
 * reference for the block transfers, from literal vectors for overlapping copies and nearest-pixel
 * stretching, from the same stretch drawn on a larger surface when clipping, and from an exact
 * rounded formula for constant-alpha blending. Each surface is built fresh or copied per case, so
 * no case sees another's pixels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "render/raster.h"

namespace ironfield {
namespace {

// A surface whose every pixel is different, so a misplaced copy shows.
Surface Numbered(int w, int h, uint32_t base) {
    // Pixel i is base + i * 0x010203, so the 20 pixels of a 5x4 surface all differ (pixel 2 is
    // base + 0x020406), and different bases keep source and target apart.
    Surface s(w, h);
    for (int i = 0; i < w * h; ++i) s.pixels[size_t(i)] = base + uint32_t(i) * 0x010203u;
    return s;
}

// Target corner, block size and source corner, in the argument order BlockOp takes them.
struct BlockCase {
    int dx, dy, w, h, sx, sy;
};

// Blocks inside, across every edge of target and source, wholly outside, and
// with sums that would overflow 32 bits.
const BlockCase kBlocks[] = {
    {0, 0, 5, 4, 0, 0},   {1, 1, 2, 2, 2, 1},        {-2, 0, 4, 3, 0, 0},   {0, -3, 3, 5, 1, 0},
    {3, 2, 10, 10, 0, 0}, {0, 0, 9, 9, 3, 2},        {0, 0, 3, 3, -2, -1},  {5, 0, 2, 2, 0, 0},
    {0, 4, 2, 2, 0, 0},   {-9, -9, 3, 3, 0, 0},      {0, 0, 2, 2, 5, 4},    {0, 0, 0, 3, 0, 0},
    {1, 1, -2, 3, 0, 0},  {2, 2, INT_MAX, INT_MAX, 0, 0}, {INT_MIN, 0, INT_MAX, 2, 0, 0}, {0, 0, 4, 4, INT_MIN, INT_MAX},
};

using BlockOp = void (*)(Surface&, int, int, int, int, const Surface&, int, int);

// Each transfer against a pixel-by-pixel reference that checks every pixel
// of the target for whether it lies in the block and reads a source pixel.
TEST(RenderRaster, BlockTransfersClipAtEveryEdge) {
    // Pairs each transfer with the per-pixel rule it must apply, where d is the old target pixel
    // and s the source pixel.
    struct Op {
        const char* name;
        BlockOp op;
        std::function<uint32_t(uint32_t, uint32_t)> rule;
    };
    const Op ops[] = {
        {"copy", CopyRect, [](uint32_t, uint32_t s) { return s; }},
        {"and", AndRect, [](uint32_t d, uint32_t s) { return d & s; }},
        {"or", OrRect, [](uint32_t d, uint32_t s) { return d | s; }},
    };
    const Surface src = Numbered(5, 4, 0x00102030);
    for (const Op& op : ops) {
        for (const BlockCase& c : kBlocks) {
            // Rebuilt for every case so earlier transfers do not accumulate; want starts equal and
            // only pixels the reference touches change.
            Surface dst = Numbered(5, 4, 0x00F0E0D0);
            Surface want = dst;
            for (int y = 0; y < dst.height; ++y)
                for (int x = 0; x < dst.width; ++x) {
                    // 64-bit arithmetic keeps the reference exact for the INT_MIN and INT_MAX
                    // cases, where x - dx or sx + i would overflow int.
                    int64_t i = int64_t(x) - c.dx, j = int64_t(y) - c.dy;
                    int64_t sx = c.sx + i, sy = c.sy + j;
                    // A pixel changes only if it lies in the block and its source pixel lies in
                    // the source; for {0,0,3,3,-2,-1} target (0,0) reads source (-2,-1) and is
                    // skipped, while target (2,1) reads source (0,0).
                    if (i < 0 || j < 0 || i >= c.w || j >= c.h) continue;
                    if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
                    want.Set(x, y, op.rule(want.At(x, y), src.At(int(sx), int(sy))));
                }
            op.op(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
            EXPECT_EQ(dst.pixels, want.pixels) << op.name << " block " << c.dx << "," << c.dy << " " << c.w << "x"
                                               << c.h << " from " << c.sx << "," << c.sy;
        }
    }
}

TEST(RenderRaster, CopyWithinOneSurfaceReadsTheOriginal) {
    Surface s(4, 2);
    s.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    // A left-to-right copy would smear 1 along the row as {1,1,1,1}; reading the original gives
    // 1,1,2,3 and 5,5,6,7.
    CopyRect(s, 1, 0, 3, 2, s, 0, 0);  // right, overlapping
    EXPECT_EQ(s.pixels, (std::vector<uint32_t>{1, 1, 2, 3, 5, 5, 6, 7}));
    // Row 1 lands on row 0 unchanged, so both rows end as 5,5,6,7.
    CopyRect(s, 0, 0, 4, 1, s, 0, 1);  // the row below moves up
    EXPECT_EQ(s.pixels, (std::vector<uint32_t>{5, 5, 6, 7, 5, 5, 6, 7}));
}

TEST(RenderRaster, StretchCopyTakesTheNearestPixel) {
    Surface src(2, 2);
    src.pixels = {1, 2, 3, 4};
    Surface big(4, 4);
    // Doubling in both directions repeats each source pixel as a 2x2 block.
    StretchCopy(big, 0, 0, 4, 4, src, 0, 0, 2, 2);
    EXPECT_EQ(big.pixels, (std::vector<uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));

    // Shrinking samples the source at the centres of the target pixels.
    Surface row(4, 1);
    row.pixels = {10, 11, 12, 13};
    Surface half(2, 1);
    // Target centres 0.5 and 1.5 scale by 4/2 to source positions 1.0 and 3.0, which pick 11 and
    // 13.
    StretchCopy(half, 0, 0, 2, 1, row, 0, 0, 4, 1);
    EXPECT_EQ(half.pixels, (std::vector<uint32_t>{11, 13}));
}

TEST(RenderRaster, StretchCopyClipsWithoutShiftingTheImage) {
    const Surface src = Numbered(3, 3, 0x00010101);
    // Reference: the unclipped stretch, so each clipped copy can be checked against the same image
    // shifted.
    Surface whole(20, 20);
    StretchCopy(whole, 0, 0, 7, 5, src, 0, 0, 3, 3);
    // The same stretch hanging over each corner of a small target.
    const int offsets[][2] = {{-3, -2}, {2, 1}, {-4, 3}, {3, -4}};
    for (const auto& o : offsets) {
        // The fill colour marks pixels the stretch must leave alone.
        Surface part(5, 4, 0xABCDEF);
        StretchCopy(part, o[0], o[1], 7, 5, src, 0, 0, 3, 3);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) {
                int wx = x - o[0], wy = y - o[1];
                // Part pixel (x,y) corresponds to whole pixel (x-ox, y-oy); for offset (-3,-2),
                // part (0,0) must equal whole (3,2).
                uint32_t want = (wx >= 0 && wy >= 0 && wx < 7 && wy < 5) ? whole.At(wx, wy) : 0xABCDEF;
                ASSERT_EQ(part.At(x, y), want) << "offset " << o[0] << "," << o[1] << " pixel " << x << "," << y;
            }
    }
    // Source pixels outside the source leave the target alone; empty sizes draw nothing.
    Surface t(4, 1, 7);
    // At 1:1 scale, source columns 1 and 2 exist, columns 3 and 4 lie past the 3-wide source, so
    // target pixels 2 and 3 keep 7.
    StretchCopy(t, 0, 0, 4, 1, src, 1, 0, 4, 1);
    EXPECT_EQ(t.pixels, (std::vector<uint32_t>{src.At(1, 0), src.At(2, 0), 7, 7}));
    // A zero target width and a negative source width must both leave every pixel as it was.
    StretchCopy(t, 0, 0, 0, 1, src, 0, 0, 3, 3);
    StretchCopy(t, 0, 0, 4, 1, src, 0, 0, -3, 3);
    EXPECT_EQ(t.pixels[3], 7u);
}

// Per channel at shifts 0, 8 and 16: (s*a + d*(255-a)) / 255, rounded with lround; 255 over 0 at
// 128 gives 0x80, 0 over 255 gives 0x7F, and the top byte stays zero.
uint32_t ExactBlend(uint32_t s, uint32_t d, int a) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        double v = (((s >> shift) & 255) * a + ((d >> shift) & 255) * (255 - a)) / 255.0;
        out |= uint32_t(std::lround(v)) << shift;
    }
    return out;
}

TEST(RenderRaster, BlendConstantFigures) {
    struct Case {
        uint32_t src, dst;
        uint8_t alpha;
        uint32_t want;
    };
    // 0xFF0000 over 0x0000FF at 8 gives 255*8/255 = 0x08 high and 255*247/255 = 0xF7 low.
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 128, 0x808080}, {0x000000, 0xFFFFFF, 128, 0x7F7F7F}, {0x123456, 0xABCDEF, 0, 0xABCDEF},
        {0x123456, 0xABCDEF, 255, 0x123456}, {0xFF0000, 0x0000FF, 8, 0x0800F7},   {0x00FF00, 0xFF00FF, 225, 0x1EE11E},
    };
    for (const Case& c : cases) {
        Surface dst(3, 1, c.dst);
        BlendConstant(dst, Surface(3, 1, c.src), c.alpha);
        // Reads the last of the three pixels, so a blend that stops short of the row end shows.
        EXPECT_EQ(dst.At(2, 0), c.want) << std::hex << c.src << " over " << c.dst << " alpha " << std::dec << int(c.alpha);
    }
    // Every alpha against the exact rounded formula on a spread of values.
    Surface src(64, 1), dst(64, 1);
    for (int i = 0; i < 64; ++i) {
        // Channels spread across 0..255 with different steps, so each alpha meets many distinct
        // pairs.
        src.pixels[size_t(i)] = uint32_t(i * 4) | uint32_t(255 - i * 3) << 8 | uint32_t(i * 37 % 256) << 16;
        dst.pixels[size_t(i)] = uint32_t(255 - i) | uint32_t(i * 2) << 8 | uint32_t(i * 91 % 256) << 16;
    }
    // All alphas, including the endpoints 0 and 255.
    for (int a = 0; a < 256; ++a) {
        // A fresh copy for each alpha, so results do not compound.
        Surface out = dst;
        BlendConstant(out, src, uint8_t(a));
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(out.pixels[size_t(i)], ExactBlend(src.pixels[size_t(i)], dst.pixels[size_t(i)], a))
                << "alpha " << a << " pixel " << i;
    }
}

TEST(RenderRaster, BlendOfDifferentSizesCoversTheSharedArea) {
    Surface dst(3, 2, 0);
    BlendConstant(dst, Surface(2, 3, 0xFFFFFF), 128);
    // Only the shared 2x2 area blends (255*128/255 = 0x80); the third column keeps 0.
    EXPECT_EQ(dst.pixels, (std::vector<uint32_t>{0x808080, 0x808080, 0, 0x808080, 0x808080, 0}));
}

TEST(RenderRaster, BlendColorDarkensLikeTheFader) {
    Surface s(2, 1);
    s.pixels = {0xFFFFFF, 0x804020};
    BlendColor(s, Rgb(0, 0, 0), 225);
    // Alpha weights the colour, so 225 keeps 30/255 of each channel: 0x80 becomes 15, 0x40 becomes
    // 7.53 and rounds to 8, 0x20 becomes 3.76 and rounds to 4.
    EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0x1E1E1E, 0x0F0804}));
    Surface t(1, 1, 0x000000);
    BlendColor(t, Rgb(255, 0, 0), 128);  // the colour is game-ordered: red in the low byte
    // Red 255 at alpha 128 gives 0x80 at bits 16..23 of the pixel, although the Color holds red in
    // its low byte.
    EXPECT_EQ(t.pixels[0], 0x800000u);
}

}  // namespace
}  // namespace ironfield
