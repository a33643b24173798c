#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "view/results_drawing.h"

namespace ironfield {

void BuildResultsScreen(Game& game) {
    game.display.PresentAlpha = 128;
    PickBackground(game);
    ClearControls(game);
    AddControl(game, "Меню", 480, 850, 480, 40, KindPlainButton, ScreenMainMenu);
}

void RunResultsLoop(Game& game) {
    BuildResultsScreen(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    while (game.ScreenState == ScreenResults) {
        WaitFrame(game);
        if (game.pacing.TickDue) game.pacing.WorldTicks += 1;
        UpdateMouse(game);
        PlayerControlStep(game);
        HoverStep(game);
        DrawScreenBackground(game);
        DrawControls(game);
        DrawResults(game.sim, game.display.BackBuffer, game.text);
        PresentFrame(game);
    }
}

}  // namespace ironfield
