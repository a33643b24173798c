/*
 * Runs a frame of battle rules. The frame's input is copied in, then either the start countdown is
 * checked or a tick runs its sub-steps in a fixed order: scrolling, the player's keys, tanks,
 * shells, then the win checks. The tank and shell groups are also called by the editor's test
 * drive.
 */
#include "battle/battle_step.h"

#include "battle/battle_flow.h"
#include "battle/battle_sim.h"
#include "tanks/controls.h"
#include "tanks/movement.h"
#include "world/projectiles.h"

namespace ironfield {

namespace {

constexpr int32_t kStartCountdownMs = 10000;
constexpr int32_t kEndCountdownMs = 15000;

}  // namespace

void TakeFrameInput(BattleSim& sim, const FrameInput& in) {
    sim.options = in.Options;
    sim.input.Clock = in.Clock;
    sim.input.TickRate = in.TickRate;
    sim.input.KeyStates = in.KeyStates;
    sim.input.TextFieldFocused = in.TextFieldFocused;
}

void TankSteps(BattleSim& sim, BattleEvents& events) {
    if (sim.options.TowerToCursor) AimTurretAtCursor(sim);
    UpdateTanks(sim, events);
    UpdateSpotting(sim);
    ReloadTick(sim);
}

void ShellAndEffectSteps(BattleSim& sim, BattleEvents& events) {
    if (sim.options.Arcade) FadeEffects(sim);
    AnimateSprites(sim);
    UpdateProjectiles(sim, events);
}

void BattleTick(BattleSim& sim, BattleEvents& events) {
    BattleFlow& flow = sim.flow;
    flow.WorldTicks += 1;
    // The rest of the tick still runs; the screen changes after this frame.
    if (flow.EndCountdownActive && ClockSince(sim.input.Clock, flow.EndCountdownStart) >= kEndCountdownMs)
        events.resultsDue = true;
    const Tank* player = PlayerTankOf(sim);
    // The view scrolls at the screen edges unless auto-scroll is on and the player has a living
    // tank for it to follow.
    if (!(sim.options.AutoScrollOnMove && player && !player->Destroyed)) EdgeScroll(sim);
    PlayerControls(sim, events);
    TankSteps(sim, events);
    ShellAndEffectSteps(sim, events);
    // Once the closing countdown runs, the win checks stop; decided is true only in the tick that
    // started that countdown, because it was off on entry.
    if (!flow.EndCountdownActive) {
        CheckLastTeam(sim);
        CountBases(sim);
        events.decided = flow.EndCountdownActive;
    }
}

void StepBattleFrame(BattleSim& sim, const FrameInput& in, BattleEvents& events) {
    TakeFrameInput(sim, in);
    if (sim.flow.CountdownActive) {
        // The frame that ends the countdown still runs no tick, so ticks begin with the next
        // frame.
        if (ClockSince(in.Clock, sim.flow.CountdownStart) >= kStartCountdownMs) sim.flow.CountdownActive = false;
        return;
    }
    if (in.TickDue) {
        sim.input.MouseX = in.MouseX;
        sim.input.MouseY = in.MouseY;
    }
    // The mouse is taken even while a notice is open; the tick and the debug refill are both held
    // back.
    if (in.NoticeOpen) return;
    if (in.TickDue) BattleTick(sim, events);
    if (sim.options.DebugMode) {
        // In debug mode the player never runs out of hit points or shells.
        if (Tank* t = TankOfParticipant(sim, 1)) {
            t->HitPoints = 9999;
            t->MaxHitPoints = 9999;
            t->Ammo = 9999;
        }
    }
}

}  // namespace ironfield
