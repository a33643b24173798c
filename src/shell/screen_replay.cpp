// The battle screen playing a recording back: the recorded input drives the rules at
// the pace it was recorded, and the screen is drawn as in the live battle. The viewer
// only watches: Escape leaves to the main menu, Pause stops and restarts the playback.
#include "battle/battle_flow.h"
#include "battle/battle_step.h"
#include "replay/recorded_battle.h"
#include "shell/battle_frame.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "shell/screens.h"
#include "view/map_view.h"

namespace ironfield {

namespace {

constexpr int kKeyEscape = 27;

// A key the viewer pressed, taken once per press.
bool Pressed(Game& game, int key) {
    if (!game.input.KeyStates[size_t(key)]) return false;
    game.input.KeyStates[size_t(key)] = false;
    return true;
}

void BuildReplayScreen(Game& game) {
    game.display.PresentAlpha = 255;
    PickBackground(game);
    ClearControls(game);
    BattleEvents events;
    events.log = &game.log;
    SetUpRecordedBattle(game.sim, game.replay->setup, game.log, events);
    BuildMapSurface(game.view, game.sim.map, game.resources);
}

}  // namespace

void RunReplayLoop(Game& game) {
    BuildReplayScreen(game);
    const std::vector<FrameInput>& frames = game.replay->frames;
    game.pacing.UpdateSteps = 0;
    BattleEvents events;
    events.log = &game.log;
    size_t next = 0;
    // The recording's clock, moved on by the game clock, which stands still while paused.
    uint32_t clock = game.replay->setup.startClock;
    uint32_t last = GameClock(game);
    while (game.ScreenState == ScreenBattle) {
        WaitFrame(game);
        if (IsPaused(game.pause)) {
            WaitOutPause(game);
            continue;
        }
        if (Pressed(game, kKeyEscape)) game.ScreenState = ScreenMainMenu;
        const uint32_t now = GameClock(game);
        clock += now - last;
        last = now;
        while (game.ScreenState == ScreenBattle && next < frames.size() &&
               ClockSince(frames[next].Clock, clock) <= 0) {
            events.Clear();
            StepBattleFrame(game.sim, frames[next++], events);
            ApplyBattleOutput(game, events);
            // The recorded battle's own ending: the results, or the main menu it was left for.
            FollowBattleEnd(game, events);
        }
        // A recording cut short by the closed window ends with its last frame.
        if (next == frames.size() && game.ScreenState == ScreenBattle) game.ScreenState = ScreenMainMenu;
        DrawBattleFrame(game);
        PresentFrame(game);
    }
    game.replay.reset();
}

}  // namespace ironfield
