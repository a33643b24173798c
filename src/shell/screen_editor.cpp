#include <string>

#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "battle/battle_setup.h"
#include "world/map_model.h"
#include "view/map_view.h"

namespace ironfield {

namespace {

constexpr int kPaletteKinds = 25;

void AddEditorButton(Game& game, const char* caption, float top) { AddControl(game, caption, 1205, top, 230, 40, KindAction); }

}  // namespace

void BuildEditorScreen(Game& game) {
    game.display.PresentAlpha = 255;
    PickBackground(game);
    MapState& map = game.sim.map;
    map.ViewCellsX = 46;
    map.ViewCellsY = 30;
    // A fresh map also ends the battle that used the old one.
    ClearBattle(game.sim);
    NewMap(map, game.sim.random, game.log);
    BuildMapSurface(game.view, map, game.resources);

    ClearControls(game);
    MenuControl& name = AddControl(game, "", 1205, 5, 230, 22, KindTextField);
    name.FontSize = 12;
    const std::string selected = game.maps.SelectedName();
    name.Text = selected.empty() ? "NewMap" : selected;
    AddControl(game, "Размер", 1205, 50, 230, 40, KindTextField).Text = std::to_string(map.MapWidth);
    AddEditorButton(game, "Очистить", 155);
    AddEditorButton(game, "Загрузить", 200);
    AddEditorButton(game, "Сохранить", 245);
    AddEditorButton(game, "Очистить", 320);
    AddEditorButton(game, "Сохранить", 365);
    AddEditorButton(game, "Загрузить", 410);
    AddEditorButton(game, "Тестировать", 470);
    AddControl(game, "Помощь", 1205, 540, 230, 40, KindAction).Enabled = false;
    AddControl(game, "Выйти", 1205, 595, 230, 40, KindPlainButton, ScreenMapSelection);
    for (int k = 0; k < kPaletteKinds; ++k) {
        MenuControl& c = AddControl(game, "", 5.0f + 45.0f * float(k), 810, 45, 45, KindImage);
        c.FontSize = 9;
        c.Framed = false;
        const size_t kind = size_t(k) + 1;
        c.Image = kind < game.resources.TextureObj.size() ? &game.resources.TextureObj[kind] : nullptr;
        c.ImageWidth = 25;
        c.ImageHeight = 25;
    }
}

void RunEditorLoop(Game& game) {
    BuildEditorScreen(game);
    game.pacing.WorldTicks = 0;
    game.pacing.UpdateSteps = 0;
    while (game.ScreenState == ScreenEditor) {
        WaitFrame(game);
        if (game.pacing.TickDue) UpdateMouse(game);
        if (!game.notice.NoticeOpen) {
            if (game.pacing.TickDue) game.pacing.WorldTicks += 1;
            PlayerControlStep(game);
            HoverStep(game);
            MarkUpdated(game);
        }
        DrawMapView(game.view, game.sim.map, game.display.BackBuffer);
        DrawBaseRings(game.view, game.sim.map);
        DrawWaypoints(game.view, game.sim.map, game.sim.bots, game.display.BackBuffer, game.text);
        DrawEditorPanels(game);
        DrawControls(game);
        PresentFrame(game);
    }
}

}  // namespace ironfield
