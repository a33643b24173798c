/*
 * Checks text drawing through a TextCache whose platform is a FakeTextPlatform that answers every
 * print with the same small coverage box, so where text lands, how it clips and blends, how
 * backgrounds, shadows and outlines are placed, and when the cache rasterises or evicts can all be
 * read off exact pixels and counters. The fixture points the cache at the fake before any draw.
 * Each test then draws onto a 24x16 target filled with kClear and reads back the pixels of one
 * colour, the cache's prints and rasterised counts, or the fake's recorded requests.
 */
#include <gtest/gtest.h>

#include "render/text.h"
#include "render_fake_platform.h"

namespace ironfield {
namespace {

// A colour that none of the inks or backgrounds produce, so painted pixels stand out.
constexpr uint32_t kClear = 0x010203;
constexpr Color kInk = Rgb(255, 255, 0);
constexpr Color kShade = Rgb(0, 0, 255);

class RenderText : public testing::Test {
protected:
    // The size goes to the fake's coverage box; the cache must point at the fake before any draw.
    explicit RenderText(int w = 3, int h = 2) : fake(w, h) { cache.platform = &fake; }

    // The pixels painted in `color`, as "x,y" strings in reading order.
    std::vector<std::string> PaintedIn(Color color) const {
        // Scanned row by row, so the result can be compared as an exact ordered list.
        std::vector<std::string> at;
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x)
                if (target.At(x, y) == ToPixel(color)) at.push_back(std::to_string(x) + "," + std::to_string(y));
        return at;
    }

    // Declared before the cache, so the cache is destroyed first while the fake it points to still
    // exists.
    FakeTextPlatform fake;
    TextCache cache;
    Surface target{24, 16, kClear};
};

class RenderTextDot : public RenderText {
protected:
    // A 1x1 box makes each print a single pixel, so each outline copy's position can be read
    // directly.
    RenderTextDot() : RenderText(1, 1) {}
};

TEST_F(RenderText, PlainTextLandsAtTheRoundedPosition) {
    // The 3x2 box at (4,2) covers x 4..6 and y 2..3; -1 asks for no background.
    DrawText(cache, target, "Hi", 4.5f, 2.5f, kInk, -1, 12, "Console", true);  // halves go to even: 4, 2
    EXPECT_EQ(PaintedIn(kInk), (std::vector<std::string>{"4,2", "5,2", "6,2", "4,3", "5,3", "6,3"}));
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_EQ(fake.requests[0].name, "Console");
    EXPECT_EQ(fake.requests[0].points, 12);
    EXPECT_TRUE(fake.requests[0].bold);
    EXPECT_EQ(fake.texts[0], "Hi");
}

TEST_F(RenderText, ClipsAtTheEdgesAndPaintsOnlyTheGlyphs) {
    DrawText(cache, target, "a", -2, -1, kInk, -1, 8, "Console", false);
    DrawText(cache, target, "a", 22, 15, kInk, -1, 8, "Console", false);
    DrawText(cache, target, "a", 1e9f, -1e9f, kInk, -1, 8, "Console", false);
    // (-2,-1) keeps only (0,0) of its box, (22,15) keeps two pixels of the bottom row, and the
    // huge position paints nothing.
    EXPECT_EQ(PaintedIn(kInk), (std::vector<std::string>{"0,0", "22,15", "23,15"}));
    EXPECT_EQ(target.At(1, 1), kClear);

    // Partial coverage mixes the colour into what is underneath.
    fake.box.alpha.assign(fake.box.alpha.size(), 128);
    Surface black(4, 4, 0);
    PrintText(cache, black, "b", 0, 0, Rgb(255, 255, 255), 8, "Console", false);
    // White at 128/255 over black gives 0x80 per channel; x = 3 lies past the 3-wide box and stays
    // 0.
    EXPECT_EQ(black.At(0, 0), 0x808080u);
    EXPECT_EQ(black.At(3, 0), 0u);
}

TEST_F(RenderText, BackgroundFillsTheTextBoxOnlyWhenNotNegative) {
    // Only the first of the six box pixels carries ink.
    fake.box.alpha = {255, 0, 0, 0, 0, 0};
    DrawText(cache, target, "x", 2, 2, kInk, -1, 8, "Console", false);
    EXPECT_EQ(target.At(3, 2), kClear);
    DrawText(cache, target, "x", 2, 2, kInk, int32_t(kShade), 8, "Console", false);
    EXPECT_EQ(PaintedIn(kInk), (std::vector<std::string>{"2,2"}));
    // With a background, the five uncovered box pixels take kShade and the inked one stays kInk.
    EXPECT_EQ(PaintedIn(kShade).size(), 5u);
}

TEST(RenderTextShadow, OffsetTable) {
    struct Case {
        int16_t size;
        bool bold;
        int offset;
    };
    // Covers both sides of the 20 step for plain text, bold sizes 12 to 24, and zero and negative
    // sizes, which still give an offset.
    const Case cases[] = {{5, false, 1}, {12, false, 1}, {19, false, 1}, {20, false, 2}, {24, true, 3},
                          {12, true, 2}, {14, true, 2},  {16, true, 2},  {0, false, 1},  {-7, true, 2}};
    for (const Case& c : cases) EXPECT_EQ(ShadowOffset(c.size, c.bold), c.offset) << c.size << (c.bold ? " bold" : "");
}

TEST_F(RenderText, ShadowGoesUnderTheTextAtTheOffset) {
    DrawTextShadowed(cache, target, "S", 5, 5, kInk, kShade, -1, 24, "Console", true);
    // Text at (5..7, 5..6), shadow from (8, 8): no overlap at offset 3.
    EXPECT_EQ(PaintedIn(kShade), (std::vector<std::string>{"8,8", "9,8", "10,8", "8,9", "9,9", "10,9"}));
    EXPECT_EQ(PaintedIn(kInk).size(), 6u);
    target.pixels.assign(target.pixels.size(), kClear);
    DrawTextShadowed(cache, target, "S", 5, 5, kInk, kShade, -1, 5, "Console", false);
    // Offset 1: the main text covers most of its shadow.
    EXPECT_EQ(PaintedIn(kShade), (std::vector<std::string>{"8,6", "6,7", "7,7", "8,7"}));
    EXPECT_EQ(cache.prints, 4u);
    // Four prints over the two calls, but only two rasterisations.
    EXPECT_EQ(cache.rasterised, 2u);  // one per size: the shadow and the text share the glyphs
}

TEST_F(RenderText, OutlineCopiesPerSize) {
    struct Case {
        int16_t size;
        uint64_t prints;
    };
    // 24 takes five outline copies plus the text, 12 three, 1 one; zero and negative sizes print
    // nothing.
    for (Case c : {Case{24, 5 + 1}, Case{12, 3 + 1}, Case{1, 1 + 1}, Case{0, 0}, Case{-4, 0}}) {
        cache.prints = 0;
        DrawTextOutlined(cache, target, "O", 8, 8, kInk, kShade, -1, c.size, "Courier New", true);
        EXPECT_EQ(cache.prints, c.prints) << "size " << c.size;
    }
}

TEST_F(RenderTextDot, OutlineRingPositions) {
    // Size 12: radius 1.2 at angles 0, 2.618 and 5.236 from straight down.
    DrawTextOutlined(cache, target, ".", 10, 10, kInk, kShade, -1, 12, "Courier New", true);
    // Radius 1.2 at angle 0 lands straight below at (10,11); at 2.618 the offset (+0.6,-1.04)
    // rounds to (11,9); at 5.236 the offset (-1.04,+0.6) rounds to (9,11).
    EXPECT_EQ(PaintedIn(kShade), (std::vector<std::string>{"11,9", "9,11", "10,11"}));
    EXPECT_EQ(PaintedIn(kInk), (std::vector<std::string>{"10,10"}));
}

TEST_F(RenderText, CacheRasterisesEachLabelOnce) {
    DrawText(cache, target, "Label", 0, 0, kInk, -1, 8, "Console", true);
    DrawText(cache, target, "Label", 5, 5, kShade, -1, 8, "Console", true);
    EXPECT_EQ(cache.rasterised, 1u);
    // Position and colour are not part of the key, so the second draw reuses the first entry.
    EXPECT_EQ(cache.prints, 2u);
    // Any part of the key makes a new entry.
    DrawText(cache, target, "Label", 0, 0, kInk, -1, 9, "Console", true);
    DrawText(cache, target, "Label", 0, 0, kInk, -1, 8, "Console", false);
    DrawText(cache, target, "Label", 0, 0, kInk, -1, 8, "Fixedsys", true);
    DrawText(cache, target, "Label ", 0, 0, kInk, -1, 8, "Console", true);
    // Each draw changes one field of the key: size, bold, font name and the text itself.
    EXPECT_EQ(cache.rasterised, 5u);
}

TEST_F(RenderText, LeastRecentlyUsedGoesFirst) {
    cache.capacity = 2;
    auto draw = [&](const char* s) { PrintText(cache, target, s, 0, 0, kInk, 8, "Console", false); };
    draw("a");
    draw("b");
    draw("a");  // a is now the most recent
    // Trace: a and b rasterise (2), a hits and becomes newest, c rasterises (3) and pushes out b
    // as the older one.
    draw("c");  // evicts b
    EXPECT_EQ(cache.entries.size(), 2u);
    EXPECT_EQ(cache.rasterised, 3u);
    draw("a");
    EXPECT_EQ(cache.rasterised, 3u);
    draw("b");
    // a is still kept, but b must be rasterised again (4).
    EXPECT_EQ(cache.rasterised, 4u);

    // With no room at all the text is still drawn, just never kept.
    cache.capacity = 0;
    target.pixels.assign(target.pixels.size(), kClear);
    draw("d");
    EXPECT_TRUE(cache.entries.empty());
    EXPECT_EQ(PaintedIn(kInk).size(), 6u);
}

TEST_F(RenderText, MissingFontDrawsNothingAndIsNotAskedAgain) {
    fake.fontsFound = false;
    DrawText(cache, target, "none", 1, 1, kInk, -1, 8, "Nowhere", false);
    DrawText(cache, target, "none", 1, 1, kInk, -1, 8, "Nowhere", false);
    EXPECT_TRUE(PaintedIn(kInk).empty());
    // The failed lookup is remembered, so the second draw does not ask the platform again.
    EXPECT_EQ(fake.requests.size(), 1u);

    // A mask whose bytes do not match its size is refused rather than read past its end.
    fake.fontsFound = true;
    // A 50x2 size claims 100 bytes against 6 present; "bad" is new text, so the mask really is
    // fetched.
    fake.box.width = 50;
    DrawText(cache, target, "bad", 1, 1, kInk, -1, 8, "Console", false);
    EXPECT_TRUE(PaintedIn(kInk).empty());
}

}  // namespace
}  // namespace ironfield
