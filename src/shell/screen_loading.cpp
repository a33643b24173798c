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
        if (!game.notice.NoticeOpen) {
            // The step counter is the screen's update count; the bar grows with it.
            if (LoadingStep(loader, game.pacing.UpdateSteps) && game.ScreenState == ScreenLoading) {
                game.ScreenState = ScreenMainMenu;
            }
            MarkUpdated(game);
        }
        DrawScreenBackground(game);
        DrawLoadingBar(game);
        PresentFrame(game);
    }
}

}  // namespace ironfield
