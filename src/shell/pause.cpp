#include "shell/pause.h"

#include "shell/game.h"
#include "shell/input.h"
#include "shell/screen_table.h"
#include "shell/state_file.h"
#include "view/pause_overlay.h"

namespace ironfield {

namespace {

// How long one sleep of a paused game lasts when no event wakes it: short enough for a
// script's frames to pass, long enough to cost nothing.
constexpr uint32_t kNapMs = 100;

void Begin(Game& game, bool byKey) {
    PauseState& p = game.pause;
    if (!IsPaused(p)) p.PausedAt = game.platform.Now();
    (byKey ? p.ByKey : p.ByWindow) = true;
}

void End(Game& game) {
    PauseState& p = game.pause;
    if (!IsPaused(p)) return;
    p.ByKey = p.ByWindow = false;
    const uint32_t paused = game.platform.Now() - p.PausedAt;
    p.PausedTotal += paused;
    // The frame and tick budgets run on from where they stood: a pause is no slow frame.
    game.pacing.LastFrameTime += int32_t(paused);
    game.pacing.LastTickTime += int32_t(paused);
}

// Only a screen whose row says so pauses: the battle, live or played back.
bool ScreenPauses(const Game& game) {
    const ScreenRow* row = CurrentRow(game);
    return row && row->pauses;
}

}  // namespace

uint32_t GameClock(const Game& game) {
    const PauseState& p = game.pause;
    return (IsPaused(p) ? p.PausedAt : game.platform.Now()) - p.PausedTotal;
}

void PauseKey(Game& game) {
    if (!ScreenPauses(game)) return;
    if (IsPaused(game.pause)) {
        End(game);
    } else {
        Begin(game, true);
    }
}

void WindowFocusLost(Game& game) {
    if (ScreenPauses(game)) Begin(game, false);
}

void WindowFocusGained(Game& game) {
    PauseState& p = game.pause;
    if (!p.ByWindow) return;
    if (p.ByKey) {
        p.ByWindow = false;  // a pause of the key outlives the focus coming back
        return;
    }
    End(game);
}

void ClearPause(Game& game) { End(game); }

void WaitOutPause(Game& game, int32_t screen) {
    Display& d = game.display;
    DrawPauseOverlay(d.BackBuffer, game.text);
    d.Shown.pixels = d.BackBuffer.pixels;
    game.platform.Present(d.Shown, d.BackBuffer, true);
    WriteRequestedStates(game);
    while (IsPaused(game.pause) && game.ScreenState == screen) {
        game.platform.WaitUntil(game.platform.Now() + kNapMs);
        PumpEvents(game);
        // Nothing new is drawn; the window only repaints if it was uncovered meanwhile.
        game.platform.Present(d.Shown, d.BackBuffer, false);
        WriteRequestedStates(game);
    }
    End(game);
}

}  // namespace ironfield
