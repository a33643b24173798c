/*
 * Turns the held keys into battle actions once per tick: Escape first, then the driving keys, then
 * keys that toggle displays, fire, edit waypoints and change routes. Keys that act once per press
 * are cleared in KeyStates and listed in events.keysUsed, so holding them does not repeat the
 * action. The player participant is read after Escape is handled, so an Escape that clears the
 * tanks also stops the driving and battle keys in that same call.
 */
#include "tanks/controls.h"

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "tanks/actions.h"

namespace ironfield {

namespace {

// KeyStates is indexed directly by the key code.
bool Held(const BattleSim& sim, int key) { return sim.input.KeyStates[size_t(key)]; }

// A key that acts once per press is used up: the rules let it go at once, and the
// shell lets it go in the game's input.
void UseKey(BattleSim& sim, BattleEvents& events, int key) {
    // Clearing the state here stops a toggle from flipping back on the next tick while the key is
    // still down.
    sim.input.KeyStates[size_t(key)] = false;
    events.keysUsed.push_back(key);
}

// Escape ends the battle, or the editor's test drive.
void EscapeKey(BattleSim& sim, BattleEvents& events) {
    if (!Held(sim, KeyEscape)) return;
    // In a test drive Escape clears the tanks, which also sets PlayerParticipant to 0; in any
    // other mode besides Battle the key is only used up.
    if (sim.mode == BattleMode::TestBattle)
        ClearTanks(sim);
    else if (sim.mode == BattleMode::Battle)
        events.battleLeft = true;
    UseKey(sim, events, KeyEscape);
}

void DrivingKeys(BattleSim& sim, BattleEvents& events, int16_t p) {
    // While reversing with BackwardReverse on, A and D swap, so A turns the hull right.
    const bool mirrored = sim.Reversing && sim.options.BackwardReverse;
    if (Held(sim, KeyA)) mirrored ? TurnHullRight(sim, p) : TurnHullLeft(sim, p);
    if (Held(sim, KeyD)) mirrored ? TurnHullLeft(sim, p) : TurnHullRight(sim, p);
    if (Held(sim, KeyW)) Accelerate(sim, p);
    if (Held(sim, KeyS)) {
        Reverse(sim, p);
        // Reversing stays set until S is released; PlayerControls clears it on a tick when S is
        // not held.
        sim.Reversing = true;
    }
    // An arrow key held together with Ctrl leaves the turret alone.
    if (Held(sim, KeyLeft) && !Held(sim, KeyCtrl)) TurnTurretLeft(sim, p);
    if (Held(sim, KeyRight) && !Held(sim, KeyCtrl)) TurnTurretRight(sim, p);
    if (Held(sim, KeyQ)) Brake(sim, p);
    // With AutoBreak on and neither W nor S held, the tank brakes each tick; holding Q as well
    // brakes twice in that tick.
    if (sim.options.Control_AutoBreak && !Held(sim, KeyW) && !Held(sim, KeyS)) Brake(sim, p);
    (void)events;
}

void BattleKeys(BattleSim& sim, BattleEvents& events, int16_t p) {
    Tank* tank = TankOfParticipant(sim, p);
    if (Held(sim, KeyM)) {
        sim.flow.ShowMinimap = !sim.flow.ShowMinimap;
        UseKey(sim, events, KeyM);
    }
    if (Held(sim, KeyV)) {
        sim.flow.ShowTankPanel = !sim.flow.ShowTankPanel;
        UseKey(sim, events, KeyV);
    }
    // Delete is not used up, so holding it destroys the tank on every tick.
    if (Held(sim, KeyDelete) && tank) tank->Destroyed = true;
    if (Held(sim, KeySpace) && tank) {
        const int16_t target = AimTarget(sim, sim.battle.Participants[size_t(p)].TankIndex);
        const auto& tanks = sim.tanks.Tanks;
        // Fires only when the aim target's team differs from the tank's own; with no target,
        // AimTarget returns 0 and the comparison is made against element 0.
        if (size_t(target) < tanks.size() && tank->Team != tanks[size_t(target)].Team) Fire(sim, events, p);
    }
    sim.flow.ShowStats = Held(sim, KeyT);
    if (Held(sim, KeyB)) {
        if (tank)
            AddWaypoint(sim.bots, events.log ? *events.log : Log{}, int16_t(FloorInt(tank->X / 25)), int16_t(FloorInt(tank->Y / 25)),
                        tank->HullAngle, tank->TurretAngle, 0, sim.bots.CurrentRoute, tank->RecordTag);
        UseKey(sim, events, KeyB);
    }
    if (Held(sim, KeyO)) {
        sim.bots.CurrentRoute = int16_t(sim.bots.CurrentRoute + 1);
        UseKey(sim, events, KeyO);
    }
    if (Held(sim, KeyP)) {
        // P lowers the route only from 2 upward, so it stops at 1.
        if (sim.bots.CurrentRoute >= 2) sim.bots.CurrentRoute = int16_t(sim.bots.CurrentRoute - 1);
        UseKey(sim, events, KeyP);
    }
}

}  // namespace

void PlayerControls(BattleSim& sim, BattleEvents& events) {
    // While a text field has focus nothing is handled, and Reversing is not reset either.
    if (sim.input.TextFieldFocused) return;
    EscapeKey(sim, events);
    const int16_t p = sim.battle.PlayerParticipant;
    if (p != 0 && sim.mode != BattleMode::None) DrivingKeys(sim, events, p);
    // Whether the reverse key is held is kept on every screen.
    if (!Held(sim, KeyS)) sim.Reversing = false;
    if (p == 0) return;
    BattleKeys(sim, events, p);
}

}  // namespace ironfield
