// What the menu screens share: the background, the keys and the update steps.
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
    // If Next returns a value below 1, four backgrounds give a factor of 3.999 and an index from 0
    // to 3.
    game.display.BackgroundIndex = FloorInt(game.sim.random.Next() * (upper + 0.999f));
}

void DrawScreenBackground(Display& d) {
    // A negative index turns into a huge size_t here, so it also gets the black fill.
    if (size_t(d.BackgroundIndex) < d.Backgrounds.size()) {
        DrawBackground(d.BackBuffer, d.Backgrounds[size_t(d.BackgroundIndex)]);
    } else {
        FillRect(d.BackBuffer, 0, 0, d.BackBuffer.width, d.BackBuffer.height, Rgb(0, 0, 0));
    }
}

void PlayerControlStep(Game& game) { MenuKeyboard(game); }

void MenuUpdate(Game& game) {
    UpdateMouse(game);
    // While a notice is open, only the mouse moves; the keys, the update count and the hover wait.
    if (game.notice.NoticeOpen) return;
    PlayerControlStep(game);
    MarkUpdated(game);
    HoverStep(game);
}

void PickerUpdate(Game& game) {
    if (game.pacing.TickDue) game.pacing.WorldTicks += 1;
    UpdateMouse(game);
    PlayerControlStep(game);
    HoverStep(game);
}

void EscapeQuits(Game& game) { game.ScreenState = ScreenExit; }

void EscapeToMainMenu(Game& game) { game.ScreenState = ScreenMainMenu; }

}  // namespace ironfield
