#include "base/numeric.h"
#include "render/draw.h"
#include "render/raster.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
#include "shell/screens.h"

namespace ironfield {

void PickBackground(Game& game) {
    float upper = static_cast<float>(game.display.Backgrounds.size()) - 1.0f;
    game.display.BackgroundIndex = FloorInt(game.sim.random.Next() * (upper + 0.999f));
}

void DrawScreenBackground(Game& game) {
    Display& d = game.display;
    if (size_t(d.BackgroundIndex) < d.Backgrounds.size()) {
        DrawBackground(d.BackBuffer, d.Backgrounds[size_t(d.BackgroundIndex)]);
    } else {
        FillRect(d.BackBuffer, 0, 0, d.BackBuffer.width, d.BackBuffer.height, Rgb(0, 0, 0));
    }
}

void PlayerControlStep(Game& game) { MenuKeyboard(game); }

void MenuInputSteps(Game& game) {
    UpdateMouse(game);
    if (game.notice.NoticeOpen) return;
    PlayerControlStep(game);
    MarkUpdated(game);
    HoverStep(game);
}

}  // namespace ironfield
