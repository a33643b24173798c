/*
 * Sets up and runs the battle screen. BuildBattleScreen resets the rule options, the pause, the
 * battle flow, the background, the view size and the controls, then loads the selected map and
 * starts a recorded battle on it. BattleUpdate runs once a frame: it gathers the frame's input,
 * records it, steps the rules with it and applies the events they report. DrawBattleFrame then
 * paints the map, the tanks and their layers, the HUD and the countdowns onto the back buffer.
 */
#include <string>

#include "base/wall_clock.h"
#include "battle/battle_setup.h"
#include "battle/battle_step.h"
#include "shell/battle_frame.h"
#include "shell/battle_recording.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/notice_panel.h"
#include "shell/pause.h"
#include "shell/screens.h"
#include "tanks/catalogue.h"
#include "view/base_capture_drawing.h"
#include "view/combat_drawing.h"
#include "view/countdown_drawing.h"
#include "view/hud_drawing.h"
#include "view/map_view.h"
#include "view/stats_table.h"
#include "view/tank_drawing.h"

namespace ironfield {

namespace {

// The selected map and its route points, and the map's pictures; false when the map
// could not be loaded.
bool LoadBattleMap(Game& game, const std::string& name, BattleEvents& events) {
    // On a failed load the map pictures are not built and the caller starts no battle.
    if (!LoadBattleGround(game.sim, game.log, game.dir / "maps", name, ReadWallClock(), events)) return false;
    BuildBattlePictures(game);
    return true;
}

}  // namespace

void DrawBattleFrame(Game& game) {
    const BattleSim& sim = game.sim;
    Surface& back = game.display.BackBuffer;
    const RuleOptions& o = sim.options;
    DrawMapView(game.view, sim.map, back);
    // The rings go into the map picture, not the back buffer, so they show from the next frame on.
    DrawBaseRings(game.view, sim.map);
    if (o.DebugMode) DrawWaypoints(game.view, sim.map, sim.bots, back, game.text);
    DrawTanks(sim, back, game.text);
    if (o.DebugMode) DrawTankDebug(sim, back);
    DrawProjectiles(sim, back);
    DrawSprites(sim, game.resources, back);
    if (o.DebugMode) DrawAllAimLines(sim, back);
    if (o.Arcade) {
        DrawPlayerAimLines(sim, back);
        DrawEffects(sim, back, game.text);
    }
    DrawBaseCapture(sim, back, game.text);
    DrawHud(sim, game.view.Minimap, back, game.text);
    const BattleFlow& flow = sim.flow;
    const uint32_t now = sim.input.Clock;
    if (flow.ShowStats) DrawStatsTable(sim, back, game.text);
    // Each countdown brings the stats table with it, whatever ShowStats says.
    if (flow.EndCountdownActive) {
        DrawStatsTable(sim, back, game.text);
        DrawCountdown("До конца боя осталось:", flow.EndCountdownStart, 15, now, back, game.text);
    }
    if (flow.CountdownActive) {
        DrawStatsTable(sim, back, game.text);
        DrawCountdown("До начала боя осталось:", flow.CountdownStart, 10, now, back, game.text);
    }
}

void BuildBattleScreen(Game& game) {
    BattleSim& sim = game.sim;
    game.display.PresentAlpha = 255;
    sim.options = RuleOptionsOf(game.options);
    // The pause ends first, so the clock the flow starts from is the running game clock and not a
    // stopped one.
    ClearPause(game);
    ResetBattleFlow(sim, GameClock(game));
    PickBackground(game);
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    ClearControls(game);
    // Set before any loading, so an empty name or a failed load leaves no mode of the last battle
    // behind.
    sim.mode = BattleMode::None;
    const std::string name = game.maps.SelectedName();
    // No map is selected: the notice sends the player back to map selection and nothing is loaded.
    if (name.empty()) {
        OpenNotice(game.notice, Notice{"Ошибка загрузки карты",
                                       {"Не выбрана карта для боя.", "Выберите карту и начните бой."}, true,
                                       ScreenMapSelection});
        return;
    }
    BattleChoice choice;
    choice.playerName = game.options.PlayerName;
    choice.tankType = game.catalogue.SelectedTankType;
    choice.tickRate = game.pacing.TickRate;
    BattleEvents events;
    events.log = &game.log;
    // After a failed load the battle has no tanks: nothing to fight on a map that is not there.
    if (LoadBattleMap(game, name, events)) StartRecordedBattle(game, choice, events);
    // Applied even after a failed load, so what the load reported still reaches the log and the
    // screen.
    ApplyBattleEvents(game, events);
}

// A battle frame: the mouse on ticks, then the frame's input is recorded and the rules
// take it; what they report is heard and seen.
void BattleUpdate(Game& game) {
    // The mouse is read only on ticks; the rest runs every frame.
    if (game.pacing.TickDue) UpdateMouse(game);
    BattleEvents events;
    events.log = &game.log;
    const FrameInput input = GatherFrameInput(game);
    // Recorded before the step, so the recording holds the same input the rules took.
    RecordBattleFrame(game, input);
    StepBattleFrame(game.sim, input, events);
    ApplyBattleEvents(game, events);
}

}  // namespace ironfield
