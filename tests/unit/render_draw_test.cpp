#include <gtest/gtest.h>

#include "render/draw.h"
#include "render/raster.h"
#include "render_fake_platform.h"

namespace ironfield {
namespace {

constexpr uint32_t kClear = 0x010203;
constexpr Color kFill = Rgb(0, 32, 64), kInk = Rgb(255, 255, 0), kFrame = Rgb(128, 192, 225);

class RenderDraw : public testing::Test {
protected:
    RenderDraw() { cache.platform = &fake; }

    Color At(int x, int y) const { return FromPixel(target.At(x, y)); }
    int Count(Color c) const {
        int n = 0;
        for (uint32_t p : target.pixels) n += p == ToPixel(c);
        return n;
    }
    // Left column of the first pixel in `c` on row y, or -1.
    int FirstOnRow(int y, Color c) const {
        for (int x = 0; x < target.width; ++x)
            if (At(x, y) == c) return x;
        return -1;
    }

    FakeTextPlatform fake{2, 2};
    TextCache cache;
    Surface target{200, 60, kClear};
};

TEST_F(RenderDraw, BoxCornersIncludeTheFirstAndExcludeTheSecond) {
    DrawBox(target, 2, 2, 5, 4, kInk, 1, false);
    EXPECT_EQ(Count(kInk), 14);  // x 2..6, y 2..5
    EXPECT_EQ(At(2, 2), kInk);
    EXPECT_EQ(At(6, 5), kInk);
    EXPECT_EQ(At(7, 5), FromPixel(kClear));
    EXPECT_EQ(At(4, 3), FromPixel(kClear));

    DrawBox(target, 20, 10, 100, 10, kFill, 1, true);  // a full health bar: exactly 100 pixels
    EXPECT_EQ(Count(kFill), 1000);
    DrawBox(target, 30, 30, 0, 16, kFrame, 1, true);   // the loading bar at step 0
    DrawBox(target, 30, 30, 16, 0, kFrame, 1, false);
    EXPECT_EQ(Count(kFrame), 0);

    // A thicker outline grows on both sides of the one-pixel border.
    Surface s(20, 20, kClear);
    DrawBox(s, 5, 5, 10, 10, kInk, 3, false);
    for (int x : {3, 4, 5, 6, 7, 12, 13, 14, 15, 16}) EXPECT_EQ(s.At(x, 10) == ToPixel(kInk), x >= 4 && x != 7 && x != 12 && x <= 15) << x;
}

TEST_F(RenderDraw, ButtonFrameFillAndCaption) {
    DrawButton(cache, target, "Ok", 12, 10, 5, 60, 30, kFill, kInk, kFrame, false);
    EXPECT_EQ(At(10, 5), kFrame);
    EXPECT_EQ(At(11, 6), kFrame);
    EXPECT_EQ(At(69, 34), kFrame);
    EXPECT_EQ(At(68, 33), kFrame);
    EXPECT_EQ(At(12, 20), kFill);
    EXPECT_EQ(At(70, 20), FromPixel(kClear));
    // Two characters at size 12 are estimated 16 wide: (60 - 16) / 2 = 22 in, at y + 3.
    EXPECT_EQ(FirstOnRow(8, kInk), 32);
    EXPECT_EQ(FirstOnRow(7, kInk), -1);
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_EQ(fake.requests[0].name, "Fixedsys");
    EXPECT_FALSE(fake.requests[0].bold);
}

TEST_F(RenderDraw, ButtonWithoutFillLeavesTheInside) {
    DrawButton(cache, target, "", 12, 10, 5, 60, 30, kFill, kInk, kFrame, true);
    EXPECT_EQ(Count(kFill), 0);
    EXPECT_EQ(At(12, 7), FromPixel(kClear));
    EXPECT_EQ(At(11, 6), kFrame);
    // An empty caption sits at x + w / 2 (the fake draws a block for any text).
    EXPECT_EQ(FirstOnRow(8, kInk), 40);
}

TEST_F(RenderDraw, CaptionCentringCountsCharacters) {
    struct Case {
        const char* caption;
        float x, w;
        float want;
    };
    const Case cases[] = {{"", 100, 50, 125}, {"Ok", 0, 100, 42}, {"Ок", 0, 100, 42}, {"В бой!", 10, 200, 86}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ButtonCaptionX(c.caption, 12, c.x, c.w), c.want) << c.caption;
}

TEST_F(RenderDraw, TextBoxShowsTextOnlyWhenItFits) {
    struct Case {
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        {"1234567890123", false},           // 13 x 12 x 0.67 = 104.52
        {"123456789012", true},             // 96.48
        {"Имя игрока 1", true},             // 12 characters in 22 bytes
        {"", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextBoxFits(c.text, 12, 100), c.shown) << c.text;
        target.pixels.assign(target.pixels.size(), kClear);
        cache.prints = 0;
        DrawTextBox(cache, target, c.text, 12, 20, 10, 100, 24, kFill, kInk, kFrame);
        EXPECT_EQ(cache.prints, c.shown ? 4u : 0u) << c.text;
        EXPECT_EQ(At(20, 10), kFrame);  // the box is always drawn
        EXPECT_EQ(At(21, 11), kFrame);
        EXPECT_EQ(At(50, 30), kFill);
    }
    // The main print sits at (x + 10, y + 3) over a black outline, in bold "Courier New".
    EXPECT_EQ(At(30, 13), kInk);
    EXPECT_EQ(At(32, 12), Rgb(0, 0, 0));
    EXPECT_EQ(fake.requests.back().name, "Courier New");
    EXPECT_TRUE(fake.requests.back().bold);
}

TEST_F(RenderDraw, BlitMaskedKeepsWhatTheMaskLetsThrough) {
    Surface mask(2, 2), image(2, 2);
    mask.pixels = {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF};  // white: transparent
    image.pixels = {0x000000, 0x112233, 0x445566, 0x000000};
    Surface t(3, 3, 0x808080);
    BlitMasked(t, 1, 1, 2, 2, mask, image);
    EXPECT_EQ(t.pixels, (std::vector<uint32_t>{0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x112233, 0x808080,
                                               0x445566, 0x808080}));
    // Hanging over the top-left corner, only the part inside is drawn.
    Surface u(3, 3, 0x808080);
    BlitMasked(u, -1, -1, 2, 2, mask, image);
    EXPECT_EQ(u.At(0, 0), 0x808080u);
    EXPECT_EQ(u.At(1, 0), 0x808080u);
    DrawLogo(u, 2, 1.5f, image, mask);  // the logo's own size, y rounded to 2
    EXPECT_EQ(u.At(2, 2), 0x808080u);
    EXPECT_EQ(u.At(2, 1), 0x808080u);
    DrawLogo(u, 1, 0, image, mask);
    EXPECT_EQ(u.At(2, 0), 0x112233u);
    EXPECT_EQ(u.At(1, 1), 0x445566u);
}

TEST_F(RenderDraw, BackgroundIsStretchedOverTheWholeTarget) {
    Surface bg(2, 1);
    bg.pixels = {0x111111, 0x222222};
    DrawBackground(target, bg);
    EXPECT_EQ(target.At(0, 0), 0x111111u);
    EXPECT_EQ(target.At(99, 59), 0x111111u);
    EXPECT_EQ(target.At(100, 0), 0x222222u);
    EXPECT_EQ(target.At(199, 59), 0x222222u);
}

}  // namespace
}  // namespace ironfield
