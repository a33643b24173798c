#include "render/draw.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/screens.h"

namespace ironfield {

// Network play is not part of the game: the screen shows the logo and Escape leaves it.
void BuildNetworkScreen(Game& game) {
    game.display.PresentAlpha = 128;
    PickBackground(game);
    ClearControls(game);
}

void NetworkUpdate(Game& game) {
    UpdateMouse(game);
    PlayerControlStep(game);
}

void DrawNetworkScreen(Game& game) {
    Display& d = game.display;
    DrawScreenBackground(d);
    DrawLogo(d.BackBuffer, 465, 100, d.Logo[0], d.Logo_mask[0]);
}

}  // namespace ironfield
