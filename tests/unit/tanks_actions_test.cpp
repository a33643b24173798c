// The driver's verbs: angle wraps, the speed steps, spread growth, the fire guards,
// the aim cone and isu-152's fixed turret.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/numeric.h"
#include "battle_fixture.h"
#include "tanks/actions.h"

namespace ironfield {
namespace {

// TurnAngleBy keeps angles in [0, 2 pi] and drops the overshoot at either end. 6.28 + 0.05 passes
// 2 pi and gives exactly 0 rather than the 0.03 remainder. 0.02 − 0.05 goes below 0 and gives
// exactly kTwoPi. Adding −0.0 to 0 stays 0.
TEST(TankActions, AngleWrapDropsTheOvershoot) {
    struct Case {
        float angle, delta, expected;
    } cases[] = {
        {6.28f, 0.05f, 0.0f},       // past 2 pi: exactly 0, not 0.03
        {0.02f, -0.05f, kTwoPi},    // below 0: exactly 6.28318
        {1.0f, 0.5f, 1.5f},
        {1.0f, -0.5f, 0.5f},
        {0.0f, -0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " by " << c.delta);
        // The comparison is exact, because the wrap returns the boundary values themselves.
        EXPECT_EQ(TurnAngleBy(c.angle, c.delta), c.expected);
    }
}

// A tank whose figures are exact in binary, so every step can be compared exactly.
struct ActionCase {
    const char* name;
    // Runs before the verb and changes the standard tank set up in the loop below.
    std::function<void(Tank&)> prepare;
    // The verb under test, called on the tank's index `repeat` times.
    std::function<void(BattleSim&, int16_t)> act;
    int repeat;
    std::function<void(const Tank&)> check;
};

// Every figure below is a sum of powers of two, so each step is exact. Accelerate from 0 goes
// 0.25, 0.5, 0.75 and then stops, because the next step would reach the 1.0 limit. Reverse goes
// −0.25, −0.5, and then falls to 0, because −0.75 would reach its limit. The fourth reverse starts
// again at −0.25. A right turn lowers the angle: the turret at 0.0625 minus 0.125 goes below 0 and
// wraps to kTwoPi. A spread of 0.24 + 0.03125 is held at 0.25.
TEST(TankActions, TableOfSteps) {
    const ActionCase cases[] = {
        {"accelerate stops below the limit, not at it", [](Tank&) {}, Accelerate, 5,
         [](const Tank& t) {
             EXPECT_EQ(t.Speed, 0.75f);
             EXPECT_TRUE(t.Driven);
         }},
        {"a reversing tank slows by one forward step", [](Tank& t) { t.Speed = -0.5f; }, Accelerate, 1,
         [](const Tank& t) { EXPECT_EQ(t.Speed, -0.25f); }},
        {"reverse falls to 0 when the next step would reach the limit", [](Tank&) {}, Reverse, 3,
         [](const Tank& t) { EXPECT_EQ(t.Speed, 0.0f); }},
        {"reverse starts again after the drop", [](Tank&) {}, Reverse, 4,
         [](const Tank& t) { EXPECT_EQ(t.Speed, -0.25f); }},
        {"brake slows by its step", [](Tank& t) { t.Speed = 1.0f; }, Brake, 1,
         [](const Tank& t) {
             EXPECT_EQ(t.Speed, 0.75f);
             EXPECT_TRUE(t.Driven);
         }},
        {"brake does not go below 0", [](Tank& t) { t.Speed = 0.25f; }, Brake, 1,
         [](const Tank& t) { EXPECT_EQ(t.Speed, 0.0f); }},
        {"brake stops a reversing tank at once", [](Tank& t) { t.Speed = -1.0f; }, Brake, 1,
         [](const Tank& t) { EXPECT_EQ(t.Speed, 0.0f); }},
        {"a destroyed tank does not throttle", [](Tank& t) { t.Destroyed = true; }, Accelerate, 1,
         [](const Tank& t) {
             EXPECT_EQ(t.Speed, 0.0f);
             EXPECT_FALSE(t.Driven);
         }},
        {"a destroyed tank still brakes",
         [](Tank& t) {
             t.Destroyed = true;
             t.Speed = 1.0f;
         },
         Brake, 1, [](const Tank& t) { EXPECT_EQ(t.Speed, 0.75f); }},
        {"a destroyed tank does not turn", [](Tank& t) { t.Destroyed = true; }, TurnHullLeft, 1,
         [](const Tank& t) {
             EXPECT_EQ(t.HullAngle, 1.0f);
             EXPECT_FALSE(t.HullTurned);
         }},
        {"the hull takes the turret along and grows the spread", [](Tank&) {}, TurnHullLeft, 1,
         [](const Tank& t) {
             EXPECT_EQ(t.HullAngle, 1.125f);
             EXPECT_EQ(t.TurretAngle, 2.125f);
             EXPECT_EQ(t.Dispersion, 0.0625f + 0.03125f);
             EXPECT_TRUE(t.HullTurned);
         }},
        {"turning right wraps the turret on its own", [](Tank& t) { t.TurretAngle = 0.0625f; }, TurnHullRight, 1,
         [](const Tank& t) {
             EXPECT_EQ(t.HullAngle, 0.875f);
             EXPECT_EQ(t.TurretAngle, kTwoPi);
         }},
        {"the spread stops at its maximum", [](Tank& t) { t.Dispersion = 0.24f; }, TurnHullRight, 1,
         [](const Tank& t) { EXPECT_EQ(t.Dispersion, 0.25f); }},
        {"the turret turns alone with its own spread step", [](Tank&) {}, TurnTurretRight, 2,
         [](const Tank& t) {
             EXPECT_EQ(t.TurretAngle, 1.5f);
             EXPECT_EQ(t.HullAngle, 1.0f);
             EXPECT_EQ(t.Dispersion, 0.0625f + 2 * 0.015625f);
             EXPECT_FALSE(t.Driven) << "turning is not driving";
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        // The last argument is the hull angle of 1.0 that the checks treat as unturned.
        const int16_t p = f.AddTank(1, 262, 262, 1.0f);
        Tank& t = f.TankOf(p);
        // With the turret at 2.0, a left hull turn must carry it to 2.125.
        t.TurretAngle = 2.0f;
        t.MaxSpeedForward = 1.0f;
        t.AccelForward = 0.25f;
        t.MaxSpeedBackward = 0.75f;
        t.AccelBackward = 0.25f;
        t.BrakeDecel = 0.25f;
        t.HullTurnRate = 0.125f;
        t.TurretTurnRate = 0.25f;
        t.Dispersion = 0.0625f;
        t.DispersionMax = 0.25f;
        t.DispersionHullTurn = 0.03125f;
        t.DispersionTurretTurn = 0.015625f;
        c.prepare(t);
        // `act` is called `repeat` times in a row, so table steps such as the reverse drop and
        // restart come from one tank state.
        for (int i = 0; i < c.repeat; ++i) c.act(f.sim, p);
        c.check(f.TankOf(p));
    }
}

// From rest with the kv-1 figures, 100 steps settle the speed on the last step below the limit:
// under MaxSpeedForward, but within one AccelForward of it.
TEST(TankActions, TopSpeedFromRestIsTheLastStepBelowTheLimit) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, 262, 262, 0, "kv-1");
    for (int i = 0; i < 100; ++i) Accelerate(f.sim, p);
    const Tank& t = f.TankOf(p);
    EXPECT_LT(t.Speed, t.MaxSpeedForward);
    EXPECT_GE(t.Speed + t.AccelForward, t.MaxSpeedForward);
}

// The isu-152 turret turn rate is 0, so both turret turns leave the angle at 0.5. A hull turn
// still moves the turret, which then equals the hull angle.
TEST(TankActions, Isu152TurretDoesNotTurn) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, 262, 262, 0.5f, "isu-152");
    ASSERT_EQ(f.TankOf(p).TurretTurnRate, 0.0f);
    TurnTurretLeft(f.sim, p);
    TurnTurretRight(f.sim, p);
    EXPECT_EQ(f.TankOf(p).TurretAngle, 0.5f);
    TurnHullLeft(f.sim, p);
    EXPECT_EQ(f.TankOf(p).TurretAngle, f.TankOf(p).HullAngle) << "it turns with the hull";
}

// A shot needs ammo above 0 and a loaded gun; a destroyed tank still fires. The projectile list
// holds one entry before the shot, so a fired shell is the second entry, at index 1. Firing
// unloads the gun and raises the spread to DispersionMax.
TEST(TankActions, FireNeedsALoadedGunAndStock) {
    struct Case {
        int16_t ammo;
        bool loaded, destroyed, fires;
    } cases[] = {
        {0, true, false, false},
        {5, false, false, false},
        {5, true, false, true},
        {1, true, true, true},  // the gun does not ask whether the tank is still alive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ammo " << c.ammo << " loaded " << c.loaded << " destroyed " << c.destroyed);
        BattleFixture f;
        const int16_t p = f.AddTank(1, 262, 262, 0, "pz1c");
        Tank& t = f.TankOf(p);
        t.Ammo = c.ammo;
        t.Loaded = c.loaded;
        t.Destroyed = c.destroyed;
        // The spread starts at its minimum, so the shell angle lies within DispersionMin of the
        // turret angle.
        t.Dispersion = t.DispersionMin;
        Fire(f.sim, f.events, p);
        ASSERT_EQ(f.sim.Projectiles.size(), c.fires ? 2u : 1u);
        EXPECT_EQ(t.Ammo, c.ammo) << "a shell leaves the stock when it is loaded, not when fired";
        if (!c.fires) continue;
        EXPECT_FALSE(t.Loaded);
        EXPECT_EQ(t.Dispersion, t.DispersionMax);
        const Projectile& shell = f.sim.Projectiles[1];
        EXPECT_EQ(shell.Owner, p);
        EXPECT_LE(std::fabs(shell.Angle - t.TurretAngle), t.DispersionMin);
        // pz1c's muzzle lies off the pivot, which lies off the centre; both are rounded to whole pixels.
        const float x = 4 * std::sin(4.0f) + 262 + 32 * std::sin(0.138006f);
        const float y = 4 * std::cos(4.0f) + 262 + 32 * std::cos(0.138006f);
        // The expected position is rounded with nearbyint, so an exact comparison holds.
        EXPECT_EQ(shell.X, std::nearbyint(x));
        EXPECT_EQ(shell.Y, std::nearbyint(y));
    }
}

// The aiming tank looks right (pi/2) from (0, 0); others stand around it.
struct AimCase {
    const char* name;
    float dispersion;
    std::vector<std::pair<float, float>> others;  // positions, in index order after the aimer
    // The aimer is index 1 and the other tanks follow as 2, 3, and so on.
    int16_t expected;                             // tank index, 0 for none
};

// The tank at (500, 0) is the second one added, so the nearer of two is index 3. At equal
// distance, the lower index wins in either order. Behind the aimer is outside the cone. The case
// names say that a tank's centre lying inside a 0.01 cone is not enough to pick it.
TEST(TankActions, AimTargetTakesTheNearestInTheUnwrappedCone) {
    const AimCase cases[] = {
        {"a lone tank finds nothing", 0.2f, {}, 0},
        {"the nearer of two", 0.2f, {{1000, 0}, {500, 0}}, 3},
        {"a tie keeps the lower index", 0.2f, {{1000, 30}, {1000, -30}}, 2},
        {"the same tie the other way round", 0.2f, {{1000, -30}, {1000, 30}}, 2},
        {"the centre in the cone is not enough", 0.01f, {{1000, 0}}, 0},
        {"a tank behind is outside", 0.2f, {{-1000, 0}}, 0},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        const int16_t me = f.AddTank(1, 0, 0, 0);
        f.TankOf(me).TurretAngle = kPi / 2;
        f.TankOf(me).Dispersion = c.dispersion;
        for (const auto& [x, y] : c.others) f.AddTank(2, x, y);
        EXPECT_EQ(AimTarget(f.sim, f.TankOf(me).ParticipantIndex), c.expected);
    }
}

// The target lies 0.06 rad from a turret at 0.01, going the short way across 0, yet it is not
// found, because the cone is not wrapped at 0. With the turret turned to 2 pi − 0.04, the same
// tank is found even after it is destroyed.
TEST(TankActions, AimConeIsNotWrappedAtZeroAndSeesDestroyedTanks) {
    BattleFixture f;
    const int16_t me = f.AddTank(1, 0, 0, 0);
    f.TankOf(me).TurretAngle = 0.01f;
    f.TankOf(me).Dispersion = 0.2f;
    // Just left of straight down: about 6.23 rad, 0.06 from the turret the short way.
    const int16_t other = f.AddTank(2, -50, 1000);
    EXPECT_EQ(AimTarget(f.sim, me), 0);
    f.TankOf(me).TurretAngle = kTwoPi - 0.04f;
    f.TankOf(other).Destroyed = true;
    EXPECT_EQ(AimTarget(f.sim, me), other);
}

}  // namespace
}  // namespace ironfield
