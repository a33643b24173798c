#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "view/loading.h"

namespace ironfield {

void BuildLoadingScreen(Game& game) {
    game.display.PresentAlpha = 8;
    PickBackground(game);
    ClearControls(game);
}

void RunLoadingLoop(Game& game) {
    BuildLoadingScreen(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    Loader loader{game.platform, game.log, game.dir, game.resources};
    while (game.ScreenState == ScreenLoading) {
        WaitFrame(game);
        // The frame shows the step it ran: the counter moves on after drawing, so the
        // last step (60) draws the bar to its full length and no further.
        const bool stepped = !game.notice.NoticeOpen;
        if (stepped && LoadingStep(loader, game.pacing.UpdateSteps) && game.ScreenState == ScreenLoading) {
            // A recording given on the command line plays as soon as the pictures are in.
            game.ScreenState = game.replay ? ScreenBattle : ScreenMainMenu;
        }
        DrawScreenBackground(game);
        DrawLoadingBar(game);
        if (stepped) MarkUpdated(game);
        PresentFrame(game);
    }
}

}  // namespace ironfield
