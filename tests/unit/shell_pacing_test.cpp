/*
 * Checks pacing against the headless platform's clock. WaitFrame waits until the frame or tick
 * budget, FrameSync or TickSync in milliseconds, has passed since the last one. MeasureFrame and
 * MeasureTick adjust those budgets from measured rates, and PresentFrame and HandleResize cover
 * output and scaling. The fixture starts pacing at the current clock.
 */
#include "headless_game.h"
#include "shell/pacing.h"

namespace ironfield {
namespace {

class PacingTest : public HeadlessGameTest {
protected:
    PacingTest() { StartPacing(game.pacing, Now()); }
    int32_t Now() { return static_cast<int32_t>(platform.clock); }
};

TEST_F(PacingTest, FirstFrameAndTickAreDueAtOnce) {
    uint32_t before = platform.clock;
    // Right after StartPacing nothing has to wait: the clock stays put and a tick is already due.
    WaitFrame(game);
    EXPECT_EQ(platform.clock, before);
    EXPECT_TRUE(game.pacing.TickDue);
}

TEST_F(PacingTest, TickDueWithoutFrameDueStillReleasesTheFrame) {
    Pacing& p = game.pacing;
    p.FrameSync = 30;
    p.TickSync = 10;
    p.LastFrameTime = p.LastTickTime = Now();
    // The tick budget of 10 runs out before the frame budget of 30, so the wait ends at 10 ms with
    // TickDue set.
    WaitFrame(game);
    EXPECT_TRUE(p.TickDue);
    EXPECT_EQ(Now() - p.LastTickTime, 10);  // released exactly when the tick budget elapsed
}

TEST_F(PacingTest, FrameDueWithoutTickDue) {
    Pacing& p = game.pacing;
    p.FrameSync = 10;
    p.TickSync = 30;
    p.LastFrameTime = p.LastTickTime = Now();
    WaitFrame(game);
    EXPECT_FALSE(p.TickDue);
    EXPECT_EQ(Now() - p.LastFrameTime, 10);
}

TEST_F(PacingTest, FractionalBudgetReleasesAtTheNextWholeMillisecond) {
    Pacing& p = game.pacing;
    p.FrameSync = p.TickSync = 19.5f;
    p.LastFrameTime = p.LastTickTime = Now();
    // The wait advances in whole milliseconds, so a 19.5 ms budget takes 20.
    WaitFrame(game);
    EXPECT_EQ(Now() - p.LastFrameTime, 20);
}

TEST(MeasureRate, IsThousandOverElapsedPlusOne) {
    struct Case { int32_t elapsed; int16_t rate; };
    // The rate is integer 1000 / (elapsed + 1). So 49 gives 20, 50 gives 1000 / 51 = 19, and 20
    // gives 1000 / 21 = 47.
    for (Case c : {Case{0, 1000}, Case{49, 20}, Case{50, 19}, Case{999, 1}, Case{20, 47}}) {
        EXPECT_EQ(MeasureRate(1000 + c.elapsed, 1000), c.rate) << c.elapsed;
    }
}

TEST(MeasureFrame, BudgetsFollowTheFrameRateBounds) {
    struct Case { int32_t elapsed; float before; float after; };
    // fps 1000/(e+1): under 35 shrinks, over 60 grows, 35..60 keeps; never below 1.
    for (Case c : {Case{40, 20, 19}, Case{28, 20, 19}, Case{27, 20, 20}, Case{16, 20, 20}, Case{15, 20, 21},
                   Case{100, 2, 1}, Case{100, 1, 1}, Case{0, 500, 501}}) {
        Pacing p;
        p.FrameSync = c.before;
        p.LastFrameTime = 0;
        // Elapsed 28 gives 34 fps and lowers the budget by 1. 27 gives 35 and keeps it, and 15
        // gives 62 and raises it.
        MeasureFrame(p, c.elapsed, false);
        EXPECT_FLOAT_EQ(p.FrameSync, c.after) << "elapsed " << c.elapsed;
        EXPECT_EQ(p.LastFrameTime, c.elapsed);
    }
}

TEST(MeasureTick, BudgetHoldsTwentyTicks) {
    struct Case { int32_t elapsed; float before; float after; };
    // The target is 20 ticks a second. 48 and 49 ms give 20 and keep the budget, 50 ms gives 19
    // and lowers it, 46 ms gives 21 and raises it, and 1 is the floor.
    for (Case c : {Case{49, 20, 20}, Case{50, 20, 19}, Case{48, 20, 20}, Case{46, 20, 21}, Case{200, 1, 1}}) {
        Pacing p;
        p.TickSync = c.before;
        p.LastTickTime = 0;
        p.LastFrameTime = 7;
        MeasureTick(p, c.elapsed);
        EXPECT_FLOAT_EQ(p.TickSync, c.after) << "elapsed " << c.elapsed;
        EXPECT_EQ(p.LastTickTime, 7);  // the tick is stamped with the frame's time
    }
}

TEST(MeasureFrame, FrameCountNeverRunsOverWhileTheReadoutIsOff) {
    Pacing p;
    // Each call lands 20 ms after the last, a rate of 47. The count staying under 50 through 70000
    // calls shows it restarts after each batch.
    for (int i = 0; i < 70000; ++i) MeasureFrame(p, p.LastFrameTime + 20, false);
    EXPECT_GE(p.FrameCount, 1);
    EXPECT_LT(p.FrameCount, 50);
    EXPECT_EQ(p.AverageFrameRate, 46);  // 49 samples of 47 over 50
}

TEST_F(PacingTest, PresentBlendsWithPresentAlphaOrCopies) {
    Display& d = game.display;
    std::fill(d.Shown.pixels.begin(), d.Shown.pixels.end(), 0u);
    std::fill(d.BackBuffer.pixels.begin(), d.BackBuffer.pixels.end(), 0x00FFFFFFu);
    // With alpha 255 the blend shows the back buffer unchanged, even over a black Shown.
    d.PresentAlpha = 255;
    game.options.Use_SmoothGraphics = true;
    PresentFrame(game);
    EXPECT_EQ(platform.lastShown.At(5, 5), 0x00FFFFFFu);

    std::fill(d.Shown.pixels.begin(), d.Shown.pixels.end(), 0u);
    d.PresentAlpha = 8;
    PresentFrame(game);
    // At alpha 8 only a small share of the white blends into the black, so the low channel ends
    // between 0 and 16.
    uint32_t faded = platform.lastShown.At(5, 5) & 0xFF;
    EXPECT_GT(faded, 0u);
    EXPECT_LT(faded, 16u);

    game.options.Use_SmoothGraphics = false;
    // Without smoothing the back buffer is shown as it is, whatever PresentAlpha holds.
    PresentFrame(game);
    EXPECT_EQ(platform.lastShown.At(5, 5), 0x00FFFFFFu);
    EXPECT_EQ(platform.framesPresented, 3u);
}

TEST_F(PacingTest, ResizeSetsTheScaleOfTheMouse) {
    platform.windowWidth = 720;
    platform.windowHeight = 900 * 2;
    // A 720-wide window gives an X scale of 0.5 and an 1800-high one a Y scale of 2.0, the scales
    // UpdateMouse divides the cursor by.
    HandleResize(game);
    EXPECT_FLOAT_EQ(game.display.ScaleX, 0.5f);
    EXPECT_FLOAT_EQ(game.display.ScaleY, 2.0f);
}

}  // namespace
}  // namespace ironfield
