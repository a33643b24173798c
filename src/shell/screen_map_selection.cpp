#include "render/draw.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/map_list.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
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

void MapSelectionAction(Game& game, int index) {
    if (index == 1) {
        game.maps.SelectedMap = PreviousMapIndex(game.maps);
    } else if (index == 2) {
        game.maps.SelectedMap = NextMapIndex(game.maps);
    } else {
        return;
    }
    RefreshMapList(game);
}

void RunMapSelectionLoop(Game& game) {
    BuildMapSelection(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    Display& d = game.display;
    while (game.ScreenState == ScreenMapSelection) {
        WaitFrame(game);
        UpdateMouse(game);
        if (!game.notice.NoticeOpen) {
            PlayerControlStep(game);
            HoverStep(game);
            MarkUpdated(game);
        }
        DrawScreenBackground(game);
        DrawControls(game);
        DrawLogo(d.BackBuffer, 465, 0, d.Logo[1], d.Logo_mask[1]);
        DrawMapPreviews(game);
        PresentFrame(game);
    }
}

}  // namespace ironfield
