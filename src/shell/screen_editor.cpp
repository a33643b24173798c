#include <string>

#include "base/wall_clock.h"
#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "battle/test_battle_step.h"
#include "editor/brush.h"
#include "render/picture_key.h"
#include "shell/battle_frame.h"
#include "shell/controls_builder.h"
#include "shell/editor_screen.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"
#include "view/combat_drawing.h"
#include "view/editor_help_overlay.h"
#include "view/editor_palette_mark.h"
#include "view/map_view.h"
#include "view/tank_drawing.h"
#include "world/map_lookup.h"
#include "world/map_model.h"

namespace ironfield {

namespace {

constexpr int kPaletteKinds = 25;

void AddEditorButton(Game& game, const char* caption, float top) { AddControl(game, caption, 1205, top, 230, 40, KindAction); }

// The editor's update steps in its order. On a tick: the keys, the world's tick
// (scrolling, the test tank's keys and movement) and, while no test drive runs, the
// controls' hover with the painting of a held button. Every frame of a test drive:
// texts, sprites and shells.
void EditorUpdateSteps(Game& game) {
    if (game.editor.HelpOpen) {
        EditorHelpKeys(game);
        return;
    }
    const bool tick = game.pacing.TickDue;
    if (tick) {
        PlayerControlStep(game);
        if (game.menu.FocusedField == 0) EditorKeys(game);
        if (game.editor.HelpOpen) return;
    }
    BattleSim& sim = game.sim;
    BattleEvents events;
    events.log = &game.log;
    // Taken after the menu keys, so that keys typed into a field do not drive the tank.
    TakeFrameInput(sim, GatherFrameInput(game));
    if (tick) {
        sim.input.MouseX = game.input.MouseX;
        sim.input.MouseY = game.input.MouseY;
        EditorTick(sim, events);
        if (!TestBattleRunning(sim)) {
            HoverStep(game);
            EditorPaintHeld(game);
        }
        MarkUpdated(game);
    }
    TestBattleFrame(sim, events);
    ApplyBattleEvents(game, events);
}

// The test drive shows every tank layer, whatever the debug and arcade options say.
void DrawTestBattle(Game& game) {
    const BattleSim& sim = game.sim;
    Surface& back = game.display.BackBuffer;
    DrawTanks(sim, back, game.text);
    DrawTankDebug(sim, back);
    DrawProjectiles(sim, back);
    DrawSprites(sim, game.resources, back);
    DrawAllAimLines(sim, back);
    DrawPlayerAimLines(sim, back);
    DrawEffects(sim, back, game.text);
}

}  // namespace

void DrawEditorFrame(Game& game) {
    const BattleSim& sim = game.sim;
    Surface& back = game.display.BackBuffer;
    DrawMapView(game.view, sim.map, back);
    DrawObjectHighlight(sim.map, back, game.input.MouseX, game.input.MouseY, BrushPicked(game.editor));
    DrawBaseRings(game.view, sim.map);
    DrawWaypoints(game.view, sim.map, sim.bots, back, game.text);
    if (TestBattleRunning(sim)) {
        DrawTestBattle(game);
    } else {
        DrawEditorPanels(back, game.text);
        DrawControls(back, game.text, game.menu);
        DrawPaletteMark(back, game.editor.Brush.Texture);
    }
    if (game.editor.HelpOpen) DrawEditorHelp(back, game.text);
}

// The panels and the help never change; the map picture is known by its count of changes.
bool EditorPicture(const Game& game, PictureKey& key) {
    const BattleSim& sim = game.sim;
    if (TestBattleRunning(sim)) return false;
    KeyMapView(game.view, sim.map, key);
    KeyObjectHighlight(sim.map, game.input.MouseX, game.input.MouseY, BrushPicked(game.editor), key);
    KeyBaseRings(sim.map, key);
    KeyWaypoints(sim.map, sim.bots, key);
    KeyControls(game.menu, key);
    key.Add(game.editor.Brush.Texture).Add(game.editor.HelpOpen);
    return true;
}

void BuildEditorScreen(Game& game) {
    game.display.PresentAlpha = 255;
    PickBackground(game);
    MapState& map = game.sim.map;
    map.ViewCellsX = 46;
    map.ViewCellsY = 30;
    // A fresh map also ends the battle that used the old one.
    ClearBattle(game.sim);
    NewMap(map, game.sim.random, ReadWallClock(), game.log);
    BuildMapSurface(game.view, map, game.resources);
    game.editor.history = EditHistory{};
    game.editor.HelpOpen = false;
    game.sim.options = RuleOptionsOf(game.options);
    game.sim.flow = BattleFlow{};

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

// Every frame ends with what its drawing shows of the mouse and the controls: the
// object under the mouse (which painting also reads) and, unless a test drive hides
// the controls, the carets' blink.
void EditorUpdate(Game& game) {
    if (game.pacing.TickDue) UpdateMouse(game);
    if (!game.notice.NoticeOpen) EditorUpdateSteps(game);
    ObjectUnderMouse(game.sim.map, game.input.MouseX, game.input.MouseY);
    if (!TestBattleRunning(game.sim)) BlinkCarets(game.menu, game.pacing.UpdateSteps);
}

}  // namespace ironfield
