#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/raster.h"

namespace ironfield {
namespace {

constexpr uint32_t kClear = 0x010203;
constexpr Color kPen = Rgb(200, 100, 50);
const uint32_t kPenPixel = ToPixel(kPen);

bool On(const Surface& s, int x, int y) { return s.At(x, y) == kPenPixel; }

int CountOn(const Surface& s) {
    int n = 0;
    for (uint32_t p : s.pixels) n += p == kPenPixel;
    return n;
}

// Painted pixels of column x (or row y when `row`), counted across the line.
int Across(const Surface& s, int at, bool row) {
    int n = 0;
    for (int i = 0; i < (row ? s.width : s.height); ++i) n += row ? On(s, i, at) : On(s, at, i);
    return n;
}

TEST(RenderShapes, ThinLinesIncludeBothEnds) {
    Surface s(12, 12, kClear);
    DrawLine(s, 2, 3, 8, 3, kPen);
    EXPECT_EQ(Across(s, 3, true), 7);
    EXPECT_TRUE(On(s, 2, 3) && On(s, 8, 3));

    // A diagonal: one pixel per step, the same whichever end it starts from.
    Surface a(12, 12, kClear), b(12, 12, kClear);
    DrawLine(a, 1, 1, 10, 5, kPen);
    DrawLine(b, 10, 5, 1, 1, kPen);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(CountOn(a), 10);
    for (int x = 1; x <= 10; ++x) EXPECT_EQ(Across(a, x, false), 1) << x;

    // Float ends round half to even; a single point is one pixel.
    Surface c(12, 12, kClear);
    DrawLine(c, 2.5f, 4.5f, 2.5f, 4.5f, kPen);
    EXPECT_EQ(CountOn(c), 1);
    EXPECT_TRUE(On(c, 2, 4));
}

// Every thin line takes, at each step along its longer axis, the nearest pixel
// across (halves upward), also when it starts far off the surface.
TEST(RenderShapes, ThinLinesTakeTheNearestPixelAcross) {
    const int ends[][4] = {{-300, 7, 40, 19}, {3, -200, 17, 44}, {45, 2, -2, 37}, {5, 5, 44, 6},
                           {30, 40, 2, -900}, {0, 0, 39, 47}, {20, 1, 21, 46}, {-50, 60, 60, -50}};
    for (const auto& e : ends) {
        SCOPED_TRACE(testing::Message() << e[0] << "," << e[1] << " to " << e[2] << "," << e[3]);
        Surface s(40, 48, kClear), expected(40, 48, kClear);
        DrawLine(s, float(e[0]), float(e[1]), float(e[2]), float(e[3]), kPen);
        int64_t x1 = e[0], y1 = e[1], x2 = e[2], y2 = e[3];
        const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
        if (steep) std::swap(x1, y1), std::swap(x2, y2);
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        for (int64_t x = x1; x <= x2; ++x) {
            const double y = std::floor((2.0 * double(x - x1) * double(y2 - y1) + double(x2 - x1)) / (2.0 * double(x2 - x1)));
            const int64_t px = steep ? y1 + int64_t(y) : x, py = steep ? x : y1 + int64_t(y);
            if (px >= 0 && py >= 0 && px < 40 && py < 48) expected.Set(int(px), int(py), kPenPixel);
        }
        EXPECT_EQ(s.pixels, expected.pixels);
    }
}

TEST(RenderShapes, PenWidthCoversThatManyPixelsAcross) {
    for (int width : {1, 2, 3, 4, 5, 15}) {
        Surface h(40, 40, kClear), v(40, 40, kClear);
        DrawLine(h, 10, 20, 30, 20, kPen, width);
        DrawLine(v, 20, 10, 20, 30, kPen, width);
        EXPECT_EQ(Across(h, 20, false), width) << "horizontal, width " << width;
        EXPECT_EQ(Across(v, 20, true), width) << "vertical, width " << width;
    }
    // Diagonal thick lines have no holes: every column of the span meets width-ish pixels.
    Surface d(40, 40, kClear);
    DrawLine(d, 5, 5, 30, 20, kPen, 3);
    for (int x = 6; x <= 29; ++x) EXPECT_GE(Across(d, x, false), 3) << x;
}

TEST(RenderShapes, WideLinesHaveRoundCaps) {
    Surface s(30, 30, kClear);
    DrawLine(s, 10, 15, 20, 15, kPen, 5);
    EXPECT_TRUE(On(s, 22, 15));   // the cap reaches width / 2 past the end
    EXPECT_FALSE(On(s, 23, 15));
    EXPECT_TRUE(On(s, 21, 14));
    EXPECT_FALSE(On(s, 22, 13));  // but not into the corner a square cap would fill
    EXPECT_FALSE(On(s, 7, 17));
}

TEST(RenderShapes, LinesClipAndSurviveWildCoordinates) {
    // A line from far outside gives the same pixels as on a surface big enough to hold it.
    Surface small(20, 20, kClear), big(3000, 3000, kClear);
    for (int width : {1, 4}) {
        DrawLine(small, -1000, -600, 1500, 900, kPen, width);
        DrawLine(big, 1000, 1400, 3500, 2900, kPen, width);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) ASSERT_EQ(On(small, x, y), On(big, x + 2000, y + 2000)) << x << "," << y;
    }
    Surface s(10, 10, kClear);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    DrawLine(s, nan, 1, 5, 5, kPen);
    DrawLine(s, 1, 1, 5, nan, kPen, 3);
    DrawCircle(s, 5, 5, nan, kPen);
    EXPECT_EQ(CountOn(s), 0);
    DrawLine(s, -inf, 5, inf, 5, kPen);
    DrawLine(s, 1e30f, -1e30f, 3e38f, 2e20f, kPen, 7);
    DrawCircle(s, 5, 5, 1e30f, kPen, 3);
    EXPECT_EQ(Across(s, 5, true), 10);
}

TEST(RenderShapes, MaskPenAndsTheColourIn) {
    Surface s(20, 20, 0x00F0F0F0);
    s.Set(10, 10, 0x00123456);
    const Color track = Rgb(48, 48, 48);
    DrawLine(s, 5, 10, 15, 10, track, 15, PenMode::Mask);
    EXPECT_EQ(s.At(5, 10), 0x00303030u);
    EXPECT_EQ(s.At(10, 10), 0x00123456u & 0x00303030u);
    EXPECT_EQ(s.At(10, 3), 0x00303030u);
    EXPECT_EQ(s.At(10, 2), 0x00F0F0F0u);
    DrawCircle(s, 10, 10, 3, Rgb(0, 0, 0xFF), 1, false, PenMode::Mask);
    EXPECT_EQ(s.At(13, 10), 0x00000030u);
}

TEST(RenderShapes, CircleOutlines) {
    Surface s(60, 60, kClear);
    DrawCircle(s, 30, 30, 10, kPen);
    for (auto [x, y] : {std::pair{40, 30}, {20, 30}, {30, 40}, {30, 20}, {37, 37}, {23, 23}}) EXPECT_TRUE(On(s, x, y)) << x << "," << y;
    EXPECT_FALSE(On(s, 30, 30));
    EXPECT_FALSE(On(s, 41, 30));
    EXPECT_FALSE(On(s, 39, 30));
    // Every painted pixel is within half a pixel of the radius, one per step around.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (On(s, x, y)) {
                EXPECT_NEAR(std::hypot(x - 30, y - 30), 10, 0.75) << x << "," << y;
            }

    // A 5-pixel pen: radius 20 covers 18 .. 22 along the axes.
    Surface w(60, 60, kClear);
    DrawCircle(w, 30, 30, 20, kPen, 5);
    EXPECT_EQ(Across(w, 30, true), 10);
    EXPECT_TRUE(On(w, 48, 30) && On(w, 52, 30) && !On(w, 47, 30) && !On(w, 53, 30));
    EXPECT_TRUE(On(w, 44, 44));  // 19.8 from the centre, on the diagonal
}

TEST(RenderShapes, FilledCirclesAndClipping) {
    Surface s(20, 20, kClear);
    DrawCircle(s, 10, 10, 5, kPen, 1, true);
    EXPECT_TRUE(On(s, 10, 10) && On(s, 15, 10) && On(s, 10, 5) && On(s, 13, 13));
    EXPECT_FALSE(On(s, 16, 10));
    EXPECT_FALSE(On(s, 14, 14));
    // Radius 0 is a single pixel; a negative radius draws nothing.
    Surface p(5, 5, kClear);
    DrawCircle(p, 2, 2, 0, kPen);
    EXPECT_EQ(CountOn(p), 1);
    DrawCircle(p, 2, 2, -3, kPen, 1, true);
    EXPECT_EQ(CountOn(p), 1);

    // A circle over a corner paints exactly its part inside.
    Surface corner(10, 10, kClear), big(40, 40, kClear);
    DrawCircle(corner, -2, -3, 8, kPen, 3);
    DrawCircle(big, 18, 17, 8, kPen, 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(On(corner, x, y), On(big, x + 20, y + 20)) << x << "," << y;
}

TEST(RenderShapes, FillRectAndPixelsClip) {
    Surface s(6, 4, kClear);
    FillRect(s, 4, 3, 1, 1, kPen);  // reversed corners: x 1..3, y 1..2
    EXPECT_EQ(CountOn(s), 6);
    EXPECT_TRUE(On(s, 1, 1) && On(s, 3, 2) && !On(s, 4, 2) && !On(s, 3, 3));
    FillRect(s, -100, -100, 100, 1, kPen);
    EXPECT_EQ(Across(s, 0, true), 6);
    SetPixel(s, 6, 0, Rgb(0, 0, 0));
    SetPixel(s, -1, 3, Rgb(0, 0, 0));
    SetPixel(s, 5, 3, Rgb(1, 2, 3));
    EXPECT_EQ(s.At(5, 3), ToPixel(Rgb(1, 2, 3)));
    EXPECT_EQ(CountOn(s), 12);
}

}  // namespace
}  // namespace ironfield
