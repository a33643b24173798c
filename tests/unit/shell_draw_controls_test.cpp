/*
 * Pixel tests for DrawControls. Each test places one or more controls after an empty first entry
 * of the menu list, draws them into the back buffer, and samples pixels through the ShellDrawTest
 * helpers: usually one point inside the fill and one on the left frame. The tests cover colours by
 * state, enabled and framed; which controls are not drawn; drawing order; image buttons with and
 * without a picture; and the text field caret, whose blinking is driven by pacing.UpdateSteps.
 */
#include <gtest/gtest.h>

#include "shell/screen_draw.h"
#include "unit/shell_draw_fixture.h"

namespace ironfield {
namespace {

// Every control from Control starts at (100, 100) and is 200 by 40, so the fill point (150, 130)
// lies inside it.
constexpr int kLeft = 100, kTop = 100;
// A point inside the fill, clear of the frame and the caption, and one on the left frame.
constexpr int kFillX = 150, kFillY = 130;
// x = kLeft lies on the control's left edge, where the frame is drawn.
constexpr int kFrameX = kLeft, kFrameY = 120;

MenuControl Control(int32_t kind, int32_t state, bool enabled = true, bool framed = true) {
    MenuControl c;
    c.Left = kLeft;
    c.Top = kTop;
    c.Width = 200;
    c.Height = 40;
    c.Kind = kind;
    c.State = state;
    c.Enabled = enabled;
    c.Framed = framed;
    return c;
}

class DrawControlsTest : public ShellDrawTest {
protected:
    // Slot 0 holds a default MenuControl and the control under test goes in slot 1. The returned
    // reference points into MenuControls, so it lets a test read back fields that drawing changes,
    // such as CaretOn, until the list is reassigned.
    MenuControl& Only(const MenuControl& c) {
        game.menu.MenuControls = {MenuControl{}, c};
        return game.menu.MenuControls[1];
    }
    // The screen's controls as its drawing step draws them, at the game's update count.
    void Draw() { DrawControls(game.display.BackBuffer, game.text, game.menu, game.pacing.UpdateSteps); }
    // Checks the colour at the fill point and at the frame point.
    void ExpectLook(Color fill, Color frame) {
        EXPECT_EQ(Pixel(kFillX, kFillY), fill);
        EXPECT_EQ(Pixel(kFrameX, kFrameY), frame);
    }
};

TEST_F(DrawControlsTest, ButtonColoursByState) {
    struct Case {
        const char* what;
        int32_t state;
        bool enabled, framed;
        Color fill, frame;
    };
    // Unframed controls show their fill colour on the frame line. A disabled control keeps the
    // disabled look even when pressed, although an enabled pressed button is not drawn at all.
    const Case cases[] = {
        {"idle", StateIdle, true, true, ColorFill, ColorText},
        {"idle unframed", StateIdle, true, false, ColorFill, ColorFill},
        {"hovered", StateHovered, true, true, ColorFillActive, ColorTextActive},
        {"toggle on", StateSelected, true, true, ColorFillActive, ColorTextActive},
        {"toggle on unframed", StateSelected, true, false, ColorFillActive, ColorFillActive},
        {"disabled", StateIdle, false, true, ColorFillDisabled, ColorTextDisabled},
        {"disabled unframed", StateIdle, false, false, ColorFillDisabled, ColorFillDisabled},
        {"disabled and pressed", StatePressed, false, true, ColorFillDisabled, ColorTextDisabled},
    };
    // The same colour table must hold for all three kinds.
    for (int32_t kind : {KindPlainButton, KindLabel, KindAction}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << k.what);
            Clear();
            Only(Control(kind, k.state, k.enabled, k.framed));
            Draw();
            ExpectLook(k.fill, k.frame);
        }
    }
}

TEST_F(DrawControlsTest, PressedActivatedHiddenAndUnknownKindsAreNotDrawn) {
    MenuControl hidden = Control(KindPlainButton, StateIdle);
    hidden.Visible = false;
    // Kind 1 is one that DrawControls does not draw.
    const MenuControl cases[] = {
        Control(KindPlainButton, StatePressed),
        Control(KindAction, StateActivated),
        Control(1, StateIdle),
        hidden,
    };
    for (const MenuControl& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " state " << c.State);
        Clear();
        Only(c);
        Draw();
        // The checked area reaches 10 pixels beyond every side of the 200 by 40 control.
        EXPECT_FALSE(Painted(90, 90, 310, 150));
    }
}

TEST_F(DrawControlsTest, ExitButtonTurnsRedOnHover) {
    MenuControl exit = Control(KindPlainButton, StateHovered);
    exit.TextColorActive = ColorErrorText;
    exit.FillColorActive = ColorErrorFill;
    Only(exit);
    Draw();
    ExpectLook(ColorErrorFill, ColorErrorText);
}

TEST_F(DrawControlsTest, ControlsDrawInListOrder) {
    MenuControl under = Control(KindPlainButton, StateIdle);
    MenuControl over = Control(KindPlainButton, StateHovered);
    // under and over share the same rectangle. The later entry is drawn last, so its hovered fill
    // is what shows at the sample point.
    game.menu.MenuControls = {MenuControl{}, under, over};
    Draw();
    EXPECT_EQ(Pixel(kFillX, kFillY), ColorFillActive);
}

// 25 x 25 picture: red top left, blue top right, green bottom half.
Surface Picture() {
    // Green everywhere, then rows 0 to 12 are set to red where x < 13 and to blue elsewhere.
    Surface s(25, 25, ToPixel(Rgb(0, 255, 0)));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 25; ++x) s.Set(x, y, ToPixel(x < 13 ? Rgb(255, 0, 0) : Rgb(0, 0, 255)));
    return s;
}

TEST_F(DrawControlsTest, ImageButtonShowsItsPictureStretchedInsideTheFrame) {
    const Surface picture = Picture();
    // From the button's corner (5, 810), the samples lie at offsets (5, 10), (40, 10) and (5, 40)
    // of 45. These fall in the picture's red, blue and green areas once its 25 pixels are
    // stretched over 45.
    MenuControl c = Control(KindImage, StateHovered, true, true);
    c.Left = 5;
    c.Top = 810;
    c.Width = 45;
    c.Height = 45;
    c.Image = &picture;
    c.ImageWidth = 25;
    c.ImageHeight = 25;
    Only(c);
    Draw();
    EXPECT_EQ(Pixel(10, 820), Rgb(255, 0, 0));  // not filled over
    EXPECT_EQ(Pixel(45, 820), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(10, 850), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(5, 830), ColorTextActive);  // frame on top of the picture
    // The 45-pixel button ends at x = 50, so x = 51 to 60 must stay untouched.
    EXPECT_FALSE(Painted(51, 800, 60, 860));    // nothing outside the button
}

TEST_F(DrawControlsTest, ImageButtonWithoutAPictureDrawsOnlyItsFrame) {
    // A Surface with nothing in it and a null pointer must both leave the fill point untouched and
    // still draw the frame.
    const Surface empty;  // a texture that failed to load
    for (const Surface* image : {&empty, static_cast<const Surface*>(nullptr)}) {
        Clear();
        MenuControl c = Control(KindImage, StateIdle);
        c.Image = image;
        c.ImageWidth = 25;
        c.ImageHeight = 25;
        Only(c);
        Draw();
        ExpectLook(kUntouched, ColorText);
    }
}

TEST_F(DrawControlsTest, TextFieldLooks) {
    struct Case {
        const char* what;
        int32_t state;
        bool enabled, framed, caret;
        Color fill, frame;
    };
    // A focused field keeps the active frame colour even when unframed, unlike buttons. Caret on
    // replaces the fill with ColorGreyDark.
    const Case cases[] = {
        {"idle", StateIdle, true, true, false, ColorFill, ColorText},
        {"hovered", StateHovered, true, true, false, ColorFillActive, ColorTextActive},
        {"disabled", StateIdle, false, true, false, ColorFillDisabled, ColorTextDisabled},
        {"focused, caret off", StateSelected, true, true, false, ColorFillActive, ColorTextActive},
        {"focused, caret off, unframed", StateSelected, true, false, false, ColorFillActive, ColorTextActive},
        {"focused, caret on", StateSelected, true, true, true, ColorGreyDark, ColorTextActive},
        {"focused, caret on, unframed", StateSelected, true, false, true, ColorGreyDark, ColorTextActive},
    };
    // At step 1 the caret does not toggle, so CaretOn alone decides each case's look.
    game.pacing.UpdateSteps = 1;  // no blink on this step
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clear();
        MenuControl c = Control(KindTextField, k.state, k.enabled, k.framed);
        c.CaretOn = k.caret;
        Only(c);
        Draw();
        ExpectLook(k.fill, k.frame);
    }
}

// Draws steps 1 to 95 and records each step whose fill differs from the step before. The fill
// changes only at the multiples of 30.
TEST_F(DrawControlsTest, FocusedFieldBlinksEveryThirtySteps) {
    MenuControl& field = Only(Control(KindTextField, StateSelected));
    std::vector<int> flips;
    Color lastFill = 0;
    for (int step = 1; step <= 95; ++step) {
        game.pacing.UpdateSteps = step;
        Clear();
        Draw();
        const Color fill = Pixel(kFillX, kFillY);
        if (step > 1 && fill != lastFill) flips.push_back(step);
        lastFill = fill;
    }
    EXPECT_EQ(flips, (std::vector<int>{30, 60, 90}));
    // DrawControls writes CaretOn back into the control through the list: it starts off, and three
    // toggles leave it on.
    EXPECT_TRUE(field.CaretOn);  // three flips from off
}

TEST_F(DrawControlsTest, FieldWithoutFocusNeverChangesItsLook) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Only(Control(KindTextField, StateIdle, enabled));
        std::vector<Color> seen;
        // Steps 30 and 60 are toggle steps for a focused field, but an unfocused field keeps the
        // same fill at every step.
        for (int step : {29, 30, 31, 60}) {
            game.pacing.UpdateSteps = step;
            Clear();
            Draw();
            seen.push_back(Pixel(kFillX, kFillY));
        }
        EXPECT_EQ(seen, std::vector<Color>(4, enabled ? ColorFill : ColorFillDisabled));
    }
}

// Step 30 would toggle a focused field, but this disabled and unfocused field keeps CaretOn off.
TEST_F(DrawControlsTest, DisabledFieldKeepsItsCaretPhase) {
    MenuControl& field = Only(Control(KindTextField, StateIdle, false));
    game.pacing.UpdateSteps = 30;
    Draw();
    EXPECT_FALSE(field.CaretOn);
}

}  // namespace
}  // namespace ironfield
