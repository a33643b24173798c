/*
 * Builds the tank picker, starting at type 1 with the catalogue filled for the current tick rate.
 * Each frame draws the selected type's preview and details under the controls.
 */
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "tanks/catalogue.h"
#include "view/tank_preview.h"

namespace ironfield {

void BuildTankSelection(Game& game) {
    game.display.PresentAlpha = 255;
    PickBackground(game);
    // Types count from 1 up to kTankTypeCount, and the arrows wrap within that range.
    game.catalogue.SelectedTankType = 1;
    FillTankTypes(game.catalogue, game.pacing.TickRate);
    ClearControls(game);
    AddControl(game, "В бой!", 480, 800, 480, 40, KindPlainButton, ScreenMapSelection);
    AddControl(game, "Меню", 480, 850, 480, 40, KindPlainButton, ScreenMainMenu);
    AddControl(game, "<", 480, 700, 40, 40, KindAction);
    AddControl(game, ">", 920, 700, 40, 40, KindAction);
}

// "<" moves forward through the catalogue and ">" backward.
void TankSelectionAction(Game& game, int index) {
    int16_t& selected = game.catalogue.SelectedTankType;
    if (index == 3) {
        // At kTankTypeCount, "<" wraps to 1, and at 1, ">" below wraps to kTankTypeCount. Indices
        // 1 and 2, the plain buttons, change nothing.
        selected = (selected >= kTankTypeCount) ? int16_t(1) : int16_t(selected + 1);
    } else if (index == 4) {
        selected = (selected < 2) ? kTankTypeCount : int16_t(selected - 1);
    }
}

void DrawTankSelection(Game& game) {
    Surface& back = game.display.BackBuffer;
    DrawScreenBackground(game.display);
    DrawControls(back, game.text, game.menu, game.pacing.UpdateSteps);
    DrawTankPreview(back, game.catalogue);
    DrawTankInfo(game.text, back, game.catalogue);
}

}  // namespace ironfield
