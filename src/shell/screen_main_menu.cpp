/*
 * Builds the main menu's five buttons, each of which hands ScreenState a screen when released.
 * Each frame draws the background, the logo, the version text and the controls.
 */
#include "render/draw.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "shell/version.h"

namespace ironfield {

void BuildMainMenu(Game& game) {
    game.display.PresentAlpha = 128;
    // The first visit after start-up keeps the background the loading screen showed.
    if (game.display.FirstMainMenu) {
        // StartGame sets this flag, so only the first menu after loading skips PickBackground.
        game.display.FirstMainMenu = false;
    } else {
        PickBackground(game);
    }
    ClearControls(game);
    AddControl(game, "Одиночная игра", 480, 350, 480, 40, KindPlainButton, ScreenTankSelection);
    // The network and authors buttons are added but disabled, so they keep their places in the
    // column of 45-pixel steps.
    AddControl(game, "Сетевая игра", 480, 395, 480, 40, KindPlainButton, ScreenNetwork).Enabled = false;
    AddControl(game, "Настройки", 480, 440, 480, 40, KindPlainButton, ScreenOptions);
    AddControl(game, "Авторы", 480, 485, 480, 40, KindPlainButton, ScreenAuthors).Enabled = false;
    // Only the exit button takes the error colours when active.
    MenuControl& exit = AddControl(game, "Выход", 480, 530, 480, 40, KindPlainButton, ScreenExit);
    exit.TextColorActive = ColorErrorText;
    exit.FillColorActive = ColorErrorFill;
}

void DrawMainMenu(Game& game) {
    Display& d = game.display;
    DrawScreenBackground(d);
    DrawLogo(d.BackBuffer, 465, 100, d.Logo[0], d.Logo_mask[0]);
    DrawText(game.text, d.BackBuffer, kVersion, 1420, 890, ColorText, -1, 6, "Console", false);
    DrawControls(d.BackBuffer, game.text, game.menu, game.pacing.UpdateSteps);
}

}  // namespace ironfield
