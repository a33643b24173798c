/*
 * Checks, pixel by pixel on the headless back buffer, what the shell's screen painters draw: the
 * loading bar, the settings and editor panels, the three map previews and the notice panel. Each
 * test calls one Draw function on a buffer cleared to kUntouched. It then probes single pixels for
 * exact colours, or scans rectangles with Painted and Contains. Tests that draw more than once
 * call Clear between draws, so paint from one case cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include "base/notice.h"
#include "shell/screen_draw.h"
#include "unit/shell_draw_fixture.h"

namespace ironfield {
namespace {

using ShellScreensTest = ShellDrawTest;

// The bar end is truncated, not rounded: 1 step gives 222 + 16.6 = 238.6, kept as 238, and 59
// steps give 1201.4, kept as 1201.
TEST_F(ShellScreensTest, LoadingBarGrowsBySixteenPointSixPixelsAStep) {
    struct Case {
        int32_t steps;
        int barEnd;  // 222 + steps x 16.6, whole pixels
    };
    // Past the last step (a counter that ran on) the bar stays full, inside its frame.
    const Case cases[] = {{0, 222}, {1, 238}, {10, 388}, {59, 1201}, {60, 1218}, {61, 1218}, {100000, 1218}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.steps << " steps");
        Clear();
        DrawLoadingBar(Back(), game.text, "", k.steps);
        // The frame is a one-pixel line at x 220 with fill on both sides of it, whatever the step
        // count.
        EXPECT_EQ(Pixel(219, 450), ColorFill);
        EXPECT_EQ(Pixel(220, 450), ColorFrame);
        EXPECT_EQ(Pixel(221, 450), ColorFill);
        // With no steps there is no bar, so only cases with steps check the last bar pixel, one
        // left of barEnd.
        if (k.steps > 0) {
            EXPECT_EQ(Pixel(k.barEnd - 1, 450), ColorText);
        }
        // At 60 steps or more the bar is full, and two pixels past barEnd would reach the frame,
        // so this check is only for partial bars.
        if (k.steps < 60) {
            EXPECT_EQ(Pixel(k.barEnd + 2, 450), ColorFill);
        }
        // Even a full bar stops before x 1218, for 61 and 100000 steps as for 60, so the step
        // count is capped at 60.
        EXPECT_EQ(Pixel(1218, 450), ColorFill);
        EXPECT_EQ(Pixel(600, 441), ColorFill);  // the bar stays inside the frame
    }
}

TEST_F(ShellScreensTest, LoadingBarShowsTheStatusLine) {
    DrawLoadingBar(Back(), game.text, "", 0);
    // An empty status string paints nothing in the band above the bar; the second draw only needs
    // some paint there.
    EXPECT_FALSE(Painted(222, 410, 600, 438));
    Clear();
    DrawLoadingBar(Back(), game.text, "Загрузка текстур...", 0);
    EXPECT_TRUE(Painted(222, 410, 600, 438));
}

// For each column, with its left edge at 15, 490 or 965, the frame pixel must keep ColorFrame even
// though the shadow is drawn afterwards, and the column interior must stay unpainted.
TEST_F(ShellScreensTest, SettingsColumnsHaveAFrameWithItsShadow) {
    DrawSettingsPanels(Back(), game.text);
    for (int left : {15, 490, 965}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(Pixel(left, 400), ColorFrame);
        EXPECT_EQ(Pixel(left + 1, 400), ColorShadow);  // drawn after the frame, one pixel lower right
        EXPECT_EQ(Pixel(left + 100, 400), kUntouched);
        EXPECT_TRUE(Painted(left + 100, 60, left + 300, 95));  // the heading
    }
}

// The right panel, framed at x 1200, and the bottom panel, framed at y 800, are filled. The middle
// of the screen stays untouched, and the label needs only one text-coloured pixel.
TEST_F(ShellScreensTest, EditorPanelsCoverTheRightSideAndTheBottom) {
    DrawEditorPanels(Back(), game.text);
    EXPECT_EQ(Pixel(1300, 600), ColorFill);
    EXPECT_EQ(Pixel(1200, 600), ColorFrame);
    EXPECT_EQ(Pixel(600, 850), ColorFill);
    EXPECT_EQ(Pixel(600, 800), ColorFrame);
    EXPECT_EQ(Pixel(600, 400), kUntouched);  // the map view stays visible
    EXPECT_TRUE(Contains(1215, 290, 1435, 320, ColorText));  // "Точки ботов"
}

class MapPreviewsTest : public ShellScreensTest {
protected:
    // Each preview has a marked first row and column (never shown), a red pixel at
    // (1, 1) and a blue one at (99, 99) on grey.
    static Surface Preview() {
        // Grey base. Row 0 and column 0 are overwritten next, and two markers sit at opposite
        // inner corners, so the stretch can be traced.
        Surface s(100, 100, ToPixel(Rgb(90, 90, 90)));
        for (int i = 0; i < 100; ++i) {
            s.Set(i, 0, ToPixel(Rgb(255, 255, 0)));
            s.Set(0, i, ToPixel(Rgb(255, 255, 0)));
        }
        s.Set(1, 1, ToPixel(Rgb(255, 0, 0)));
        s.Set(99, 99, ToPixel(Rgb(0, 0, 255)));
        return s;
    }
    MapPreviewsTest() {
        game.maps.Map_Preview_Prev = Preview();
        game.maps.Map_Preview_Sel = Preview();
        game.maps.Map_Preview_Next = Preview();
    }
};

TEST_F(MapPreviewsTest, PreviewsAreStretchedFromTheirInnerPixels) {
    struct Case {
        int x, y, size;
    };
    // The previous slot is at (200, 240) and the next at (1000, 240), each 240 wide. The selected
    // slot is at (480, 120) and 480 wide.
    for (const Case& k : {Case{200, 240, 240}, Case{480, 120, 480}, Case{1000, 240, 240}}) {
        SCOPED_TRACE(k.x);
        Clear();
        DrawMapPreviews(Back(), game.text, game.maps);
        // Source (1, 1) lands one pixel inside the frame corner, and source (99, 99) lands two
        // pixels in from the far corner, at 438 for a 240 slot. So source pixels 1 to 99 fill the
        // interior, and the yellow row and column are skipped.
        EXPECT_EQ(Pixel(k.x + 1, k.y + 1), Rgb(255, 0, 0));
        EXPECT_EQ(Pixel(k.x + k.size - 2, k.y + k.size - 2), Rgb(0, 0, 255));
        // A quarter of the way in, 60 pixels for the small slots, shows the grey body. Halfway
        // down the left edge is the frame.
        EXPECT_EQ(Pixel(k.x + k.size / 4, k.y + k.size / 4), Rgb(90, 90, 90));
        EXPECT_EQ(Pixel(k.x, k.y + k.size / 2), ColorFrame);
    }
}

TEST_F(MapPreviewsTest, SelectedMapNameIsCentredUnderThePreview) {
    // Entry 0 is empty and SelectedMap indexes the list directly, so 2 picks the third name.
    game.maps.MapNames = {"", "Крепость", "Поле"};
    game.maps.SelectedMap = 2;
    DrawMapPreviews(Back(), game.text, game.maps);
    // "Поле": 4 characters start at 600 + (210 - 48) / 2 = 681.
    EXPECT_FALSE(Painted(600, 640, 680, 670));
    EXPECT_TRUE(Painted(681, 640, 760, 670));
}

TEST_F(MapPreviewsTest, MapNotFoundWithoutAValidSelection) {
    const Surface before = Preview();
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int16_t selected;
    };
    // The cases are a list holding only the empty entry 0, an empty vector, 5 past a three-entry
    // list, and 0 picking the empty entry.
    const Case cases[] = {
        {"no maps", {""}, 1},
        {"no list at all", {}, 1},
        {"selection beyond the list", {"", "a", "b"}, 5},
        {"selection zero", {"", "a"}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clear();
        // Names and selection are set afresh in each case, so no case depends on the one before
        // it.
        game.maps.MapNames = k.names;
        game.maps.SelectedMap = k.selected;
        DrawMapPreviews(Back(), game.text, game.maps);
        EXPECT_TRUE(Contains(600, 340, 800, 370, ColorText));  // over the selected preview
        EXPECT_EQ(Pixel(481, 121), Rgb(255, 0, 0));  // which is still drawn
        EXPECT_FALSE(Painted(481, 640, 960, 670));   // and no name
    }
}

// Empty surfaces stand for missing pictures. The frames are still drawn, but the interiors, such
// as (300, 300) in the previous slot, stay untouched.
TEST_F(MapPreviewsTest, MissingPreviewPicturesLeaveOnlyTheFrames) {
    game.maps.Map_Preview_Prev = Surface{};
    game.maps.Map_Preview_Sel = Surface{};
    game.maps.Map_Preview_Next = Surface{};
    game.maps.MapNames = {""};
    DrawMapPreviews(Back(), game.text, game.maps);
    EXPECT_EQ(Pixel(300, 300), kUntouched);
    EXPECT_EQ(Pixel(200, 300), ColorFrame);
}

class NoticeTest : public ShellScreensTest {
protected:
    // The centre the notice panel is drawn around. Its frame is checked 300 pixels left of it and
    // 100 pixels above it.
    static constexpr int kCx = 720, kCy = 450;
    NoticeTest() {
        notice.NoticeTitle = "Ошибка загрузки карты";
        notice.NoticeLines = {"Не выбрана карта для боя."};
    }
    // The mouse defaults to (0, 0), away from the Ok button, so plain draws show the button
    // unhovered.
    void Draw(int mouseX = 0, int mouseY = 0) { DrawNotice(Back(), game.text, notice, mouseX, mouseY); }
    Notice notice;
};

TEST_F(NoticeTest, PanelColoursNormalAndError) {
    struct Case {
        bool error;
        Color shadow, fill, frame, text;
    };
    for (const Case& k : {Case{false, ColorFillDisabled, ColorFill, ColorFrame, ColorText},
                          Case{true, ColorErrorFill, ColorErrorFill, ColorErrorFrame, ColorErrorText}}) {
        SCOPED_TRACE(k.error ? "error" : "normal");
        Clear();
        notice.NoticeIsError = k.error;
        Draw();
        EXPECT_EQ(Pixel(kCx - 250, kCy + 80), k.fill);
        EXPECT_EQ(Pixel(kCx - 300, kCy), k.frame);
        EXPECT_EQ(Pixel(kCx, kCy - 100), k.frame);
        // The shadow pokes 2 pixels past the right and bottom edges at the lower-right corner,
        // while the pixel just below the lower-left corner stays untouched.
        EXPECT_EQ(Pixel(kCx + 302, kCy + 102), k.shadow);
        EXPECT_EQ(Pixel(kCx - 298, kCy + 103), kUntouched);  // the shadow lies lower right
        EXPECT_TRUE(Contains(kCx - 290, kCy - 90, kCx, kCy - 60, k.text));  // title
        EXPECT_TRUE(Contains(kCx - 290, kCy - 50, kCx, kCy - 30, k.text));  // line 1
        // The notice has one line, so neither the text colour nor colour 0 may appear where a
        // third line would start.
        for (Color c : {k.text, Color(0)}) EXPECT_FALSE(Contains(kCx - 290, kCy + 3, kCx, kCy + 20, c));  // line 3
    }
}

// The button spans x 900 to 1000 (kCx + 180 to kCx + 280) and starts at y 490. Only a mouse
// strictly inside it, as at (950, 515), highlights it.
TEST_F(NoticeTest, OkButtonHighlightsOnlyStrictlyInside) {
    struct Case {
        bool error;
        int mouseX, mouseY;
        Color fill, frame, text;
    };
    // A hovered normal button switches to the Active colours. A hovered error button instead swaps
    // roles: its fill becomes ColorErrorText and its text becomes ColorErrorFrame.
    const Case cases[] = {
        {false, 950, 515, ColorFillActive, ColorFrameActive, ColorTextActive},
        {false, 900, 515, ColorFill, ColorFrame, ColorText},  // on the left edge
        {false, 950, 490, ColorFill, ColorFrame, ColorText},  // on the top edge
        {false, 0, 0, ColorFill, ColorFrame, ColorText},
        {true, 950, 515, ColorErrorText, ColorErrorFrame, ColorErrorFrame},
        {true, 1000, 515, ColorErrorFill, ColorErrorFrame, ColorErrorText},  // on the right edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.error ? "error " : "normal ") << k.mouseX << "," << k.mouseY);
        Clear();
        notice.NoticeIsError = k.error;
        Draw(k.mouseX, k.mouseY);
        EXPECT_EQ(Pixel(kCx + 185, kCy + 85), k.fill);
        EXPECT_EQ(Pixel(kCx + 180, kCy + 65), k.frame);
        EXPECT_TRUE(Contains(kCx + 210, kCy + 47, kCx + 260, kCy + 80, k.text));  // "Ok"
    }
}

}  // namespace
}  // namespace ironfield
