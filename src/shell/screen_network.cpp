#include "render/draw.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/screens.h"

namespace ironfield {

// Network play is not part of the game: the screen shows the logo and Escape leaves it.
void BuildNetworkScreen(Game& game) {
    game.display.PresentAlpha = 128;
    PickBackground(game);
    ClearControls(game);
}

void RunNetworkLoop(Game& game) {
    BuildNetworkScreen(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    Display& d = game.display;
    while (game.ScreenState == ScreenNetwork) {
        WaitFrame(game);
        UpdateMouse(game);
        PlayerControlStep(game);
        DrawScreenBackground(game);
        DrawLogo(d.BackBuffer, 465, 100, d.Logo[0], d.Logo_mask[0]);
        PresentFrame(game);
    }
}

}  // namespace ironfield
