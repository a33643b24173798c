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

// One loading step a frame, numbered by the update count. The bar shows the count as
// the frame found it, the step the frame runs, so the last step (60) draws it to its
// full length and no further.
void LoadingUpdate(Game& game) {
    game.display.LoadingBarSteps = game.pacing.UpdateSteps;
    if (game.notice.NoticeOpen) return;
    Loader loader{game.platform, game.log, game.dir, game.resources};
    if (LoadingStep(loader, game.pacing.UpdateSteps) && game.ScreenState == ScreenLoading) {
        // A recording given on the command line plays as soon as the pictures are in.
        game.ScreenState = game.replay ? ScreenBattle : ScreenMainMenu;
    }
    MarkUpdated(game);
}

void DrawLoadingScreen(Game& game) {
    Display& d = game.display;
    DrawScreenBackground(d);
    DrawLoadingBar(d.BackBuffer, game.text, game.resources.LoadingStatus, d.LoadingBarSteps);
}

}  // namespace ironfield
