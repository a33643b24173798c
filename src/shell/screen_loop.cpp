#include "shell/screen_loop.h"

#include "render/raster.h"
#include "shell/debug_overlay.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "shell/screen_draw.h"
#include "shell/screen_table.h"
#include "shell/state_file.h"

namespace ironfield {

void DrawFrameOverlays(Game& game) {
    Display& d = game.display;
    // The state names the screen, not the loop drawing it: a frame that left the
    // editor by its last click is the first one without the console.
    const ScreenRow* row = CurrentRow(game);
    if (row && row->debugConsole) DrawDebugConsole(d.BackBuffer, game.text, game.sim);
    if (game.options.ShowFPS) DrawFrameRateReadout(d.BackBuffer, game.text, game.pacing);
    if (game.notice.NoticeOpen) {
        BlendColor(d.BackBuffer, Rgb(0, 0, 0), 225);
        DrawNotice(d.BackBuffer, game.text, game.notice.shown, game.input.MouseX, game.input.MouseY);
    }
}

void RunFrame(Game& game, const ScreenRow& row) {
    WaitFrame(game);
    if (row.pauses && IsPaused(game.pause)) {
        WaitOutPause(game, row.screen);
        return;
    }
    row.update(game);
    row.draw(game);
    DrawFrameOverlays(game);
    PresentFrame(game);
    WriteRequestedStates(game);
    MeasureFrameTimes(game);
}

void RunScreen(Game& game, const ScreenRow& row) {
    row.build(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    while (game.ScreenState == row.screen) RunFrame(game, row);
    if (row.leave) row.leave(game);
}

void RunScreens(Game& game) {
    int32_t screen = game.ScreenState;
    for (;;) {
        const ScreenRow* row = RowOf(game, screen);
        if (row && row->update) RunScreen(game, *row);
        int32_t next = NextScreen(screen, game.ScreenState);
        if (next == ScreenExit) return;
        // A state without a screen, or one this screen does not lead to, falls back
        // to the main menu rather than ending the game.
        if (next < 0) {
            next = ScreenMainMenu;
            game.ScreenState = ScreenMainMenu;
        }
        screen = next;
    }
}

}  // namespace ironfield
