#include "replay/replay_run.h"

#include "battle/battle_hash.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "battle/battle_winner.h"
#include "replay/recorded_battle.h"

namespace ironfield {

BattleEnding EndingOf(const BattleSim& sim, uint32_t frames) {
    BattleEnding ending;
    ending.hash = BattleHash(sim);
    ending.frames = frames;
    ending.ticks = sim.flow.WorldTicks;
    ending.winner = WinningTeam(sim);
    return ending;
}

BattleEnding ReplayBattle(BattleSim& sim, const Recording& recording, const Log& log, const FrameWatch& watch) {
    BattleEvents events;
    events.log = &log;
    SetUpRecordedBattle(sim, recording.setup, log, events);
    // Whatever the rules ask of the outside (sounds, cells to redraw, released keys,
    // notices) reached the live battle's next frames through their recorded input.
    for (const FrameInput& frame : recording.frames) {
        events.Clear();
        StepBattleFrame(sim, frame, events);
        if (watch) watch(sim, frame);
    }
    return EndingOf(sim, uint32_t(recording.frames.size()));
}

}  // namespace ironfield
