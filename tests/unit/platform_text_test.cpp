/*
 * Checks font handling on the machine that runs the tests. The game's font names must resolve to
 * installed monospace faces with bold files, and an exact family lookup must offer no substitute.
 * HeadlessPlatform's RenderText must draw Cyrillic text into an alpha mask whose size follows the
 * font size. Covered and Ink measure a mask by its lit pixels and by its summed alpha.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/font_cache.h"
#include "platform/headless_platform.h"

namespace ironfield {
namespace {

// A Cyrillic caption of 14 characters, counting the space, so the tests can see that each glyph
// draws.
const char kSingleGame[] = "Одиночная игра";

// Counts pixels with any coverage at all, however faint.
int Covered(const AlphaMask& mask) {
    return int(std::count_if(mask.alpha.begin(), mask.alpha.end(), [](uint8_t a) { return a > 0; }));
}

// Total coverage: bold strokes are wider, so they lay down more ink even where a
// monospace bold face keeps the same advance.
long Ink(const AlphaMask& mask) {
    long sum = 0;
    for (uint8_t a : mask.alpha) sum += a;
    return sum;
}

TEST(PlatformText, FamiliesResolveToMonospaceFacesWithBold) {
    struct Case {
        const char* name;
        bool bold;
        const char* file;
    };
    const Case cases[] = {
        {"Courier New", false, "LiberationMono-Regular.ttf"},
        {"Courier New", true, "LiberationMono-Bold.ttf"},
        {"Fixedsys", false, "DejaVuSansMono.ttf"},
        {"Console", true, "DejaVuSansMono-Bold.ttf"},
        {"Arial", false, "DejaVuSansMono.ttf"},  // proportional faces are not taken
    };
    for (const Case& c : cases) {
        FontFace face;
        ASSERT_TRUE(ResolveFontFace(c.name, c.bold, face)) << c.name;
        EXPECT_EQ(std::filesystem::path(face.file).filename(), c.file) << c.name;
        EXPECT_EQ(face.boldFace, c.bold) << c.name;
    }
}

TEST(PlatformText, OnlyTheInstalledFamilyItselfIsTaken) {
    FontFace face;
    EXPECT_FALSE(MatchInstalledFamily("Ironfield No Such Family", false, face)) << "no stand-in is offered";
    EXPECT_TRUE(MatchInstalledFamily("Liberation Mono", true, face));
    std::string error;
    // The game fonts must all be present on this machine, or the error text says what is missing.
    EXPECT_TRUE(CheckGameFonts(error)) << error;
}

TEST(PlatformText, CyrillicRendersInEveryGameFontWithBoldAndSize) {
    HeadlessPlatform platform;
    for (const char* name : {"Courier New", "Fixedsys", "Console"}) {
        AlphaMask regular, bold, large;
        ASSERT_TRUE(platform.RenderText({name, 12, false}, kSingleGame, regular)) << name;
        ASSERT_TRUE(platform.RenderText({name, 12, true}, kSingleGame, bold)) << name;
        ASSERT_TRUE(platform.RenderText({name, 24, false}, kSingleGame, large)) << name;
        ASSERT_EQ(regular.alpha.size(), size_t(regular.width) * size_t(regular.height)) << name;
        // With 14 characters, more than 140 lit pixels asks for about ten per character.
        EXPECT_GT(Covered(regular), 14 * 10) << name << ": every letter leaves ink";
        // This is integer arithmetic: bold must carry more than 6/5 of the regular ink, so over
        // 1200 when the regular mask sums to 1000.
        EXPECT_GT(Ink(bold), Ink(regular) * 6 / 5) << name;
        EXPECT_GE(bold.width, regular.width) << name;
        EXPECT_GT(large.height, regular.height) << name;
        EXPECT_GT(large.width, regular.width) << name;
    }
}

TEST(PlatformText, ConsoleFacesAreTwoThirdsOfTheSizeWide) {
    // Button captions are centred on that width, so they must fill it and no more.
    HeadlessPlatform platform;
    for (const char* name : {"Fixedsys", "Console"}) {
        for (int size : {9, 12, 24}) {
            AlphaMask mask;
            ASSERT_TRUE(platform.RenderText({name, int16_t(size), false}, "Показывать следы траков", mask));
            // The caption has 23 characters, spaces included, each size / 1.5 wide. At size 12
            // that is 184 pixels, with 5 % (9.2) allowed either way.
            const double expected = 23 * size / 1.5;
            EXPECT_NEAR(mask.width, expected, expected * 0.05) << name << " " << size;
        }
    }
}

TEST(PlatformText, EmptyTextAndBadSizes) {
    HeadlessPlatform platform;
    AlphaMask mask;
    mask.width = 3;
    mask.alpha.assign(3, 9);
    // Empty text succeeds and resets the mask, including the width and alpha left from before, to
    // 0 x 0 with no alpha.
    EXPECT_TRUE(platform.RenderText({"Console", 12, false}, "", mask));
    EXPECT_EQ(mask.width, 0);
    EXPECT_EQ(mask.height, 0);
    EXPECT_TRUE(mask.alpha.empty());
    // A size of zero or below fails. The mask's contents after such a call are not checked.
    EXPECT_FALSE(platform.RenderText({"Console", 0, false}, "a", mask));
    EXPECT_FALSE(platform.RenderText({"Console", -5, false}, "a", mask));
}

}  // namespace
}  // namespace ironfield
