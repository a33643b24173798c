// The battle screen playing a recording back: the recorded input drives the rules at
// the pace it was recorded, and the screen is drawn as in the live battle. The viewer
// only watches: Escape leaves to the main menu, Pause stops and restarts the playback.
#include "battle/battle_flow.h"
#include "battle/battle_step.h"
#include "replay/recorded_battle.h"
#include "shell/battle_frame.h"
#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/pause.h"
#include "shell/screens.h"

namespace ironfield {

void BuildReplayScreen(Game& game) {
    game.display.PresentAlpha = 255;
    PickBackground(game);
    ClearControls(game);
    BattleEvents events;
    events.log = &game.log;
    SetUpRecordedBattle(game.sim, game.replay->setup, game.log, events);
    BuildBattlePictures(game);
    game.playback = ReplayPlayback{0, game.replay->setup.startClock, GameClock(game)};
}

// The viewer's keys, then every recorded frame whose time has come.
void ReplayUpdate(Game& game) {
    PlayerControlStep(game);
    const std::vector<FrameInput>& frames = game.replay->frames;
    ReplayPlayback& p = game.playback;
    const uint32_t now = GameClock(game);
    p.clock += now - p.last;
    p.last = now;
    while (game.ScreenState == ScreenBattle && p.next < frames.size() &&
           ClockSince(frames[p.next].Clock, p.clock) <= 0) {
        BattleEvents events;
        events.log = &game.log;
        StepBattleFrame(game.sim, frames[p.next++], events);
        ApplyBattleOutput(game, events);
        // The recorded battle's own ending: the results, or the main menu it was left for.
        FollowBattleEnd(game, events);
    }
    // A recording cut short by the closed window ends with its last frame.
    if (p.next == frames.size() && game.ScreenState == ScreenBattle) game.ScreenState = ScreenMainMenu;
}

// The next battle from the menu is a live one.
void LeaveReplayScreen(Game& game) { game.replay.reset(); }

}  // namespace ironfield
