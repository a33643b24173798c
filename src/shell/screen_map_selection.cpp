/*
 * Builds the map selection. The arrow buttons page through the map list, and the other buttons
 * hand over to the battle, the editor or the main menu.
 */
#include "render/draw.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/map_list.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "view/map_previews.h"

namespace ironfield {

void BuildMapSelection(Game& game) {
    game.display.PresentAlpha = 128;
    PickBackground(game);
    RefreshMapList(game);
    ClearControls(game);
    AddControl(game, "<", 480, 700, 40, 40, KindAction);
    AddControl(game, ">", 920, 700, 40, 40, KindAction);
    AddControl(game, "В бой!", 525, 700, 390, 40, KindPlainButton, ScreenBattle);
    AddControl(game, "Редактор", 480, 745, 480, 40, KindPlainButton, ScreenEditor);
    AddControl(game, "Назад", 480, 790, 480, 40, KindPlainButton, ScreenMainMenu);
}

// Control 1 is "<" and control 2 is ">", by the order they are added. Any other index returns
// before the list is refreshed.
void MapSelectionAction(Game& game, int index) {
    if (index == 1) {
        game.maps.SelectedMap = PreviousMapIndex(game.maps);
    } else if (index == 2) {
        game.maps.SelectedMap = NextMapIndex(game.maps);
    } else {
        return;
    }
    // Refreshed after each move so the list follows the new SelectedMap.
    RefreshMapList(game);
}

void DrawMapSelection(Game& game) {
    Display& d = game.display;
    DrawScreenBackground(d);
    DrawControls(d.BackBuffer, game.text, game.menu, game.pacing.UpdateSteps);
    DrawLogo(d.BackBuffer, 465, 0, d.Logo[1], d.Logo_mask[1]);
    DrawMapPreviews(d.BackBuffer, game.text, game.maps);
}

}  // namespace ironfield
