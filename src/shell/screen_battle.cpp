#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/screens.h"

namespace ironfield {

// The battle itself comes with the battle flow; until then the screen keeps its place
// in the chain of screens: it shows the background and Escape leads back to the menu.
void BuildBattleScreen(Game& game) {
    game.display.PresentAlpha = 255;
    game.sim.map.ViewCellsX = 58;
    game.sim.map.ViewCellsY = 36;
    ClearControls(game);
}

void RunBattleLoop(Game& game) {
    BuildBattleScreen(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    while (game.ScreenState == ScreenBattle) {
        WaitFrame(game);
        UpdateMouse(game);
        if (!game.notice.NoticeOpen) {
            if (game.pacing.TickDue) game.pacing.WorldTicks += 1;
            PlayerControlStep(game);
        }
        DrawScreenBackground(game);
        PresentFrame(game);
    }
}

}  // namespace ironfield
