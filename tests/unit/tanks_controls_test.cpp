// The player's keys: what one tick of held keys does to the player's tank, which keys
// act once per press, and the battle and editor's Escape.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/numeric.h"
#include "battle_fixture.h"
#include "tanks/controls.h"

namespace ironfield {
namespace {

// The player's kv-1 in the middle of the field with exact figures, rolling at 1.0.
struct ControlsFixture : BattleFixture {
    // The figures are powers of two, so sums like 1 + 0.25 - 0.125 are exact and the cases can use
    // EXPECT_EQ on floats. Speed, hull angle and turret angle all start at 1.0.
    ControlsFixture() {
        sim.battle.PlayerParticipant = AddTank(1, 262, 262, 1.0f);
        Tank& t = Player();
        t.Speed = 1.0f;
        t.AccelForward = 0.25f;
        t.AccelBackward = 0.125f;
        t.MaxSpeedForward = 4;
        t.MaxSpeedBackward = 4;
        t.BrakeDecel = 0.5f;
        t.HullTurnRate = 0.25f;
        t.TurretTurnRate = 0.125f;
    }
    // TankOf(1) is the tank the constructor added.
    Tank& Player() { return TankOf(1); }
    // Only presses keys. Releasing one is done by writing KeyStates directly, as later tests do.
    void Hold(std::initializer_list<int> keys) {
        for (int k : keys) sim.input.KeyStates[size_t(k)] = true;
    }
    // One pass of PlayerControls. Keys that act once per press are recorded in events.keysUsed.
    void Tick() { PlayerControls(sim, events); }
};

TEST(PlayerControls, OneTickOfHeldKeys) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        bool autoBrake, backwardReverse, reversingBefore;
        float speed, hull, turret;
    } cases[] = {
        {"no key and no automatic brake: the tank rolls on", {}, false, false, false, 1.0f, 1.0f, 1.0f},
        {"no key: the automatic brake", {}, true, false, false, 0.5f, 1.0f, 1.0f},
        {"W and S together, no automatic brake", {KeyW, KeyS}, true, false, false, 1.125f, 1.0f, 1.0f},
        {"W alone with the automatic brake", {KeyW}, true, false, false, 1.25f, 1.0f, 1.0f},
        {"Q and the automatic brake each brake", {KeyQ}, true, false, false, 0.0f, 1.0f, 1.0f},
        {"A turns left, the turret along", {KeyA}, false, false, false, 1.0f, 1.25f, 1.25f},
        {"D turns right", {KeyD}, false, false, false, 1.0f, 0.75f, 0.75f},
        {"reversing without the option: A still turns left", {KeyS, KeyA}, false, false, true, 0.875f, 1.25f, 1.25f},
        {"reversing with the option: A turns right", {KeyS, KeyA}, false, true, true, 0.875f, 0.75f, 0.75f},
        {"reversing with the option: D turns left", {KeyS, KeyD}, false, true, true, 0.875f, 1.25f, 1.25f},
        {"the first tick of S and A: not yet reversing", {KeyS, KeyA}, false, true, false, 0.875f, 1.25f, 1.25f},
        {"left arrow", {KeyLeft}, false, false, false, 1.0f, 1.0f, 1.125f},
        {"right arrow", {KeyRight}, false, false, false, 1.0f, 1.0f, 0.875f},
        {"Ctrl with the arrows turns nothing", {KeyLeft, KeyCtrl}, false, false, false, 1.0f, 1.0f, 1.0f},
        {"Ctrl with the right arrow", {KeyRight, KeyCtrl}, false, false, false, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlsFixture f;
        f.sim.options.Control_AutoBreak = c.autoBrake;
        f.sim.options.BackwardReverse = c.backwardReverse;
        // Reversing holds what the previous tick left. The "first tick of S and A" case shows that
        // the steering flip reads it before this tick updates it.
        f.sim.Reversing = c.reversingBefore;
        f.Hold(c.keys);
        f.Tick();
        EXPECT_EQ(f.Player().Speed, c.speed);
        EXPECT_EQ(f.Player().HullAngle, c.hull);
        EXPECT_EQ(f.Player().TurretAngle, c.turret);
        EXPECT_TRUE(f.events.keysUsed.empty()) << "driving keys act while held";
    }
}

// The first tick's S cuts speed from 1.0 to 0.875. The second tick, with nothing held and no
// automatic brake, keeps 0.875.
TEST(PlayerControls, ReversingFollowsTheReverseKey) {
    ControlsFixture f;
    f.Hold({KeyS});
    f.Tick();
    EXPECT_TRUE(f.sim.Reversing);
    f.sim.input.KeyStates[KeyS] = false;
    f.Tick();
    EXPECT_FALSE(f.sim.Reversing);
    // Without a battle the keys do not drive, but letting go of S still counts.
    f.sim.mode = BattleMode::None;
    f.sim.Reversing = true;
    f.Hold({KeyW});
    f.Tick();
    // W under BattleMode::None leaves the speed at 0.875. Reversing is still cleared, because S is
    // up.
    EXPECT_EQ(f.Player().Speed, 0.875f);
    EXPECT_FALSE(f.sim.Reversing);
}

// Both display flags start shown and each press hides them. In the same tick O raises the route to
// 2 and P lowers it back to 1.
TEST(PlayerControls, ToggleAndRouteKeysActOncePerPress) {
    ControlsFixture f;
    f.sim.bots.CurrentRoute = 1;
    f.Hold({KeyM, KeyV, KeyO, KeyP, KeyB});
    f.Tick();
    EXPECT_FALSE(f.sim.flow.ShowMinimap);
    EXPECT_FALSE(f.sim.flow.ShowTankPanel);
    EXPECT_EQ(f.sim.bots.CurrentRoute, 1) << "O then P";
    // B appends a waypoint with the tank's cell, hull angle and current route. The list already
    // held one entry before the press.
    ASSERT_EQ(f.sim.bots.BotWaypoints.size(), 2u);
    const BotWaypoint& w = f.sim.bots.BotWaypoints[1];
    EXPECT_EQ(w.CellX, 10);
    EXPECT_EQ(w.CellY, 10);
    EXPECT_EQ(w.HullAngle, 1.0f);
    EXPECT_EQ(w.Route, 1);
    // Each of these keys is released after acting, which is what keeps the second tick from
    // repeating them.
    for (int k : {KeyM, KeyV, KeyO, KeyP, KeyB}) EXPECT_FALSE(f.sim.input.KeyStates[size_t(k)]) << k;
    // The recorded order is M, V, B, O, P, not the order in which the keys were held.
    EXPECT_EQ(f.events.keysUsed, (std::vector<int>{KeyM, KeyV, KeyB, KeyO, KeyP}));
    // A second tick without a new press changes nothing.
    f.Tick();
    EXPECT_FALSE(f.sim.flow.ShowMinimap);
    EXPECT_EQ(f.sim.bots.BotWaypoints.size(), 2u);
    // P at route 1 stays at 1; O counts up.
    f.Hold({KeyP});
    f.Tick();
    EXPECT_EQ(f.sim.bots.CurrentRoute, 1);
    f.Hold({KeyO});
    f.Tick();
    EXPECT_EQ(f.sim.bots.CurrentRoute, 2);
}

// Size 2 counts the placeholder at index 0 and the wreck. Unlike the toggle keys, Delete stays
// held.
TEST(PlayerControls, DeleteDestroysThePlayersOwnTankAndIsNotReleased) {
    ControlsFixture f;
    f.Hold({KeyDelete});
    f.Tick();
    EXPECT_TRUE(f.Player().Destroyed);
    EXPECT_EQ(f.sim.tanks.Tanks.size(), 2u) << "the wreck keeps its place";
    EXPECT_TRUE(f.sim.input.KeyStates[KeyDelete]);
}

// ShowStats follows the key's state on each tick rather than toggling.
TEST(PlayerControls, TShowsTheStatsWhileHeld) {
    ControlsFixture f;
    f.Hold({KeyT});
    f.Tick();
    EXPECT_TRUE(f.sim.flow.ShowStats);
    f.sim.input.KeyStates[KeyT] = false;
    f.Tick();
    EXPECT_FALSE(f.sim.flow.ShowStats);
}

// With the turret at π/2, the added tanks stand 300 and 600 pixels to the right, in its line, so
// the nearer one decides.
TEST(PlayerControls, SpaceHoldsFireWhenAnAllyIsNearestInTheCone) {
    struct Case {
        const char* name;
        int16_t nearTeam;  // 0: nobody in the cone
        bool fires;
    } cases[] = {
        {"nobody in the cone", 0, true},
        {"an enemy nearest", 2, true},
        {"an ally nearest, an enemy behind it", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlsFixture f;
        Tank& t = f.Player();
        t.TurretAngle = kPi / 2;
        t.Dispersion = 0.2f;
        t.Loaded = true;
        t.Ammo = 5;
        if (c.nearTeam != 0) {
            f.AddTank(c.nearTeam, 262 + 300, 262);
            f.AddTank(2, 262 + 600, 262);
        }
        f.Hold({KeySpace});
        f.Tick();
        // The projectile list already holds one entry before Space is handled, so a size of 2
        // means one shell was fired.
        EXPECT_EQ(f.sim.Projectiles.size(), c.fires ? 2u : 1u);
        EXPECT_TRUE(f.sim.input.KeyStates[KeySpace]) << "held Space fires at each load";
    }
}

TEST(PlayerControls, EscapeLeavesTheBattleOrEndsTheTestDrive) {
    ControlsFixture battle;
    battle.Hold({KeyEscape});
    battle.Tick();
    // In a normal battle Escape reports leaving, is released, and removes no tank.
    EXPECT_TRUE(battle.events.battleLeft);
    EXPECT_FALSE(battle.sim.input.KeyStates[KeyEscape]);
    EXPECT_EQ(battle.sim.tanks.Tanks.size(), 2u);

    ControlsFixture test;
    // In a test drive Escape removes the player's tank instead of reporting a battle left, and
    // resets PlayerParticipant to 0.
    test.sim.mode = BattleMode::TestBattle;
    test.Hold({KeyEscape, KeyW});
    test.Tick();
    EXPECT_FALSE(test.events.battleLeft);
    EXPECT_EQ(test.sim.tanks.Tanks.size(), 1u);
    EXPECT_EQ(test.sim.battle.PlayerParticipant, 0);
}

// A focused text field swallows driving, toggle, Escape and Delete keys alike, so none of their
// effects appear.
TEST(PlayerControls, AFocusedTextFieldTakesEveryKey) {
    ControlsFixture f;
    f.sim.input.TextFieldFocused = true;
    f.Hold({KeyW, KeyM, KeyEscape, KeyDelete});
    f.Tick();
    EXPECT_EQ(f.Player().Speed, 1.0f);
    EXPECT_TRUE(f.sim.flow.ShowMinimap);
    EXPECT_FALSE(f.Player().Destroyed);
    EXPECT_FALSE(f.events.battleLeft);
}

}  // namespace
}  // namespace ironfield
