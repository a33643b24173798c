#include "render/picture_key.h"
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
    DrawControls(back, game.text, game.menu);
    DrawResults(game.sim, back, game.text);
}


bool ResultsPicture(const Game& game, PictureKey& key) {
    KeyScreenBackground(game.display, key);
    KeyControls(game.menu, key);
    KeyResults(game.sim, key);
    return true;
}

}  // namespace ironfield
