/*
 * Builds the results screen with one button back to the main menu. Each frame draws the
 * background, that button and the battle's results from game.sim.
 */
#include "shell/controls_builder.h"
#include "shell/game.h"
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

void DrawResultsScreen(Game& game) {
    Surface& back = game.display.BackBuffer;
    DrawScreenBackground(game.display);
    DrawControls(back, game.text, game.menu, game.pacing.UpdateSteps);
    DrawResults(game.sim, back, game.text);
}

}  // namespace ironfield
