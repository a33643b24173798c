#include "shell/pacing.h"

#include <cmath>

#include "base/numeric.h"
#include "render/raster.h"
#include "shell/game.h"
#include "shell/input.h"

namespace ironfield {

namespace {

int32_t ClockNow(Game& game) { return static_cast<int32_t>(game.platform.Now()); }

// The moment a budget elapses: an elapsed time equal to the budget releases the frame.
int32_t DueTime(int32_t last, float budget) { return last + static_cast<int32_t>(std::ceil(double(budget))); }

}  // namespace

void StartPacing(Pacing& pacing, int32_t now) {
    pacing.FrameRate = 0;
    pacing.FrameCount = 1;
    pacing.FrameSync = 20;
    pacing.TickSync = 20;
    pacing.LastFrameTime = pacing.LastTickTime = now - static_cast<int32_t>(pacing.FrameSync) - 1;
}

void WaitFrame(Game& game) {
    Pacing& p = game.pacing;
    for (;;) {
        p.TickDue = true;
        bool waiting = false;
        int32_t now = ClockNow(game);
        PumpEvents(game);
        if (double(p.FrameSync) > double(now - p.LastFrameTime)) waiting = true;
        if (double(p.TickSync) > double(now - p.LastTickTime)) p.TickDue = false;
        if (!waiting || p.TickDue) return;
        // Sleep instead of spinning: nothing can change before the earlier due time
        // except a window event, which wakes the wait.
        int32_t frameDue = DueTime(p.LastFrameTime, p.FrameSync);
        int32_t tickDue = DueTime(p.LastTickTime, p.TickSync);
        int32_t due = (frameDue - tickDue < 0) ? frameDue : tickDue;
        game.platform.WaitUntil(static_cast<uint32_t>(due));
    }
}

void MarkUpdated(Game& game) { game.pacing.UpdateSteps += 1; }

int16_t MeasureRate(int32_t now, int32_t since) {
    return static_cast<int16_t>(FloorInt(1000.0 / (double(now - since) + 1.0)));
}

void AverageFrameRate(Pacing& p) {
    if (p.FrameCount < 50) return;
    p.AverageFrameRate = static_cast<int16_t>(FloorInt(p.FrameRateSum / 50.0));
    p.FrameCount = 1;
    p.FrameRateSum = 0;
}

void MeasureFrame(Pacing& p, int32_t now, bool keepFrameCount) {
    int16_t fps = MeasureRate(now, p.LastFrameTime);
    p.FrameRate = fps;
    p.FrameCount += 1;
    p.FrameRateSum += fps;
    // The frame-rate readout resets the counter every 50 frames; while it is off the
    // same reset keeps the 16-bit counter from running over.
    if (!keepFrameCount) AverageFrameRate(p);
    if (p.FrameSync > 1 && fps < 35) {
        p.FrameSync -= 1;
    } else if (fps > 60) {
        p.FrameSync += 1;
    }
    p.LastFrameTime = now;
}

void MeasureTick(Pacing& p, int32_t now) {
    int16_t tps = MeasureRate(now, p.LastTickTime);
    p.TickRate = tps;
    if (p.TickSync > 1 && tps < 20) {
        p.TickSync -= 1;
    } else if (tps > 20) {
        p.TickSync += 1;
    }
    p.LastTickTime = p.LastFrameTime;
}

void PresentFrame(Game& game) {
    Display& d = game.display;
    // Once the shown picture has caught up with an unchanging frame (an idle menu),
    // blending or copying would change nothing: one comparison replaces both.
    const bool changed = d.Shown.pixels != d.BackBuffer.pixels;
    if (changed) {
        if (game.options.Use_SmoothGraphics) {
            BlendConstant(d.Shown, d.BackBuffer, d.PresentAlpha);
        } else {
            d.Shown.pixels = d.BackBuffer.pixels;
        }
    }
    game.platform.Present(d.Shown, d.BackBuffer, changed);
}

void MeasureFrameTimes(Game& game) {
    Pacing& p = game.pacing;
    MeasureFrame(p, ClockNow(game), game.options.ShowFPS);
    if (p.TickDue) MeasureTick(p, ClockNow(game));
}

void HandleResize(Game& game) {
    int w = 0, h = 0;
    game.platform.WindowSize(w, h);
    if (w <= 0 || h <= 0) return;  // a minimised window keeps the last scale
    game.display.ScaleX = static_cast<float>(w) / game.display.BufferWidth;
    game.display.ScaleY = static_cast<float>(h) / game.display.BufferHeight;
}

}  // namespace ironfield
