/*
 * Runs the editor's per-tick and per-frame updates; TestBattleRunning decides whether the test
 * drive's tank, shell and effect steps take part.
 */
#include "battle/test_battle_step.h"

#include "battle/battle_flow.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "tanks/controls.h"

namespace ironfield {

bool TestBattleRunning(const BattleSim& sim) {
    return sim.mode == BattleMode::TestBattle && sim.battle.PlayerParticipant != 0;
}

void EditorTick(BattleSim& sim, BattleEvents& events) {
    sim.flow.WorldTicks += 1;
    const bool testing = TestBattleRunning(sim);
    // Under auto-scroll, a running drive turns off edge scrolling whether or not the test tank
    // still stands.
    if (!testing || !sim.options.AutoScrollOnMove) EdgeScroll(sim);
    PlayerControls(sim, events);
    // Escape may have ended the drive among the keys.
    if (TestBattleRunning(sim)) TankSteps(sim, events);
}

void TestBattleFrame(BattleSim& sim, BattleEvents& events) {
    if (TestBattleRunning(sim)) ShellAndEffectSteps(sim, events);
}

}  // namespace ironfield
