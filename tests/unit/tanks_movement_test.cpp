// One tank on small hand-made fields: walls, crushing, soft ground and the map's edge;
// then spotting, loading and the turret following the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle_fixture.h"
#include "tanks/actions.h"
#include "tanks/movement.h"
#include "world/geometry.h"

namespace ironfield {
namespace {

// kv-1 (mass 44, one acceleration step 0.05) at the middle of cell (10, 10), facing
// down the map, so its nose point is 38 pixels below the centre, at the top of cell row 12.
constexpr float kStartX = 262, kStartY = 262;

struct MoveCase {
    const char* name;
    float startY;
    float speed;
    std::function<void(BattleFixture&)> build;
    std::function<void(BattleFixture&, const Tank&)> check;
};

void ExpectStoppedInPlace(const Tank& t, float y) {
    EXPECT_EQ(t.X, kStartX);
    EXPECT_EQ(t.Y, y);
    EXPECT_EQ(t.Speed, 0.0f);
    EXPECT_TRUE(t.Blocked);
    EXPECT_FALSE(t.CanMove);
}

// A fresh wood block of 100 hit points in front of the nose.
void WoodAhead(BattleFixture& f) {
    f.Put(10, 12, KindWood);
    f.Object(10, 12).HitPoints = 100;
}

// 37 pixels above the bottom of a 21-cell map (525 pixels): the nose leaves the map.
constexpr float kNearEdgeY = 525 - 37;

TEST(TankMovement, TableOfSmallMaps) {
    const MoveCase cases[] = {
        {"open ground: the tank moves and half the way is counted", kStartY, 2.0f, [](BattleFixture&) {},
         [](BattleFixture& f, const Tank& t) {
             EXPECT_EQ(t.X, kStartX);
             EXPECT_FLOAT_EQ(t.Y, kStartY + 2.0f);
             EXPECT_TRUE(t.CanMove);
             EXPECT_FALSE(t.Blocked);
             EXPECT_FLOAT_EQ(f.ParticipantOf(1).DistanceDriven, 1.0f);
             EXPECT_TRUE(f.events.surface.empty()) << "no track marks while the option is off";
         }},
        {"a wall ahead stops the tank and throws the aim open", kStartY, 1.0f,
         [](BattleFixture& f) { f.Put(10, 12, KindWall); },
         [](BattleFixture& f, const Tank& t) {
             ExpectStoppedInPlace(t, kStartY);
             EXPECT_TRUE(t.CouldMove);
             EXPECT_EQ(t.LastObstacle.Texture, KindWall);
             EXPECT_EQ(t.Dispersion, t.DispersionMax);
             EXPECT_EQ(f.ParticipantOf(1).DistanceDriven, 0.0f);
         }},
        {"creeping into a wall does not throw the aim open", kStartY, 0.04f,
         [](BattleFixture& f) { f.Put(10, 12, KindWall); },
         [](BattleFixture&, const Tank& t) {
             ExpectStoppedInPlace(t, kStartY);
             EXPECT_LT(t.Dispersion, t.DispersionMax);
         }},
        {"at 2.4 a crushable block of 100 takes 105 and is gone", kStartY, 2.4f, WoodAhead,
         [](BattleFixture& f, const Tank& t) {
             ExpectStoppedInPlace(t, kStartY);
             EXPECT_EQ(f.Object(10, 12).Texture, KindCrash);
             EXPECT_FALSE(f.Object(10, 12).BlocksTanks);
             EXPECT_EQ(f.events.surface.back().object, f.At(10, 12));
         }},
        {"at 0.05 (not above one step) the block takes nothing", kStartY, 0.05f, WoodAhead,
         [](BattleFixture& f, const Tank& t) {
             ExpectStoppedInPlace(t, kStartY);
             EXPECT_EQ(f.Object(10, 12).HitPoints, 100);
             EXPECT_EQ(f.Object(10, 12).Texture, KindWood);
         }},
        {"every tested point on a crushable field hits it, and the tank drives on", kStartY, 2.4f,
         [](BattleFixture& f) {
             for (int cx = 8; cx <= 12; ++cx) {
                 f.Put(cx, 11, KindAgro);
                 f.Object(cx, 11).HitPoints = 300;
             }
         },
         [](BattleFixture& f, const Tank& t) {
             EXPECT_FALSE(t.Blocked);
             // The two front track ends stand on cells 9 and 11 of row 11; the nose is already in row 12.
             EXPECT_EQ(f.Object(9, 11).HitPoints, 300 - 105);
             EXPECT_EQ(f.Object(11, 11).HitPoints, 300 - 105);
             EXPECT_EQ(f.Object(10, 11).HitPoints, 300);
         }},
        {"a point off the map stops the tank like a wall", kNearEdgeY, 2.4f,
         [](BattleFixture& f) {
             for (int cx = 8; cx <= 12; ++cx) f.Put(cx, 20, KindDirt);  // the bottom border opened
         },
         [](BattleFixture&, const Tank& t) {
             ExpectStoppedInPlace(t, kNearEdgeY);
             EXPECT_EQ(t.Dispersion, t.DispersionMax);
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        const int16_t p = f.AddTank(1, kStartX, c.startY);
        c.build(f);
        Tank& t = f.TankOf(p);
        t.Speed = c.speed;
        t.Driven = true;
        t.TerrainFactor = 1.0f;  // as after a tick on plain ground; a new tank has 0 and stands its first tick
        UpdateTanks(f.sim, f.events);
        c.check(f, f.TankOf(p));
    }
}

TEST(TankMovement, GroundFactorsOfTheTrackEndsMultiplyForTheNextTick) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, kStartX, kStartY);
    // The four track ends stand on cells (9, 9), (11, 9), (9, 11) and (11, 11).
    for (int cx : {9, 11}) {
        f.Object(cx, 9).SpeedFactor = 1.0f;
        f.Object(cx, 11).SpeedFactor = 0.5f;
    }
    Tank& t = f.TankOf(p);
    t.Driven = true;
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.TankOf(p).TerrainFactor, 0.25f);
    f.TankOf(p).Speed = 2.0f;
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.TankOf(p).Y, kStartY + 0.5f) << "the factor found on the last tick scales this one";
}

TEST(TankMovement, StillTankOnlySettlesItsAim) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, kStartX, kStartY);
    Tank& t = f.TankOf(p);
    t.Speed = 1.0f;  // never driven: the speed is not applied
    t.Dispersion = t.DispersionMin + 1.5f * t.AimConvergence;
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.TankOf(p).Y, kStartY);
    EXPECT_FLOAT_EQ(f.TankOf(p).Dispersion, t.DispersionMin + 0.5f * t.AimConvergence);
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.TankOf(p).Dispersion, t.DispersionMin);
}

TEST(TankMovement, PlayerTankDrawsTracksAndTheCameraTrailsItByOneTick) {
    BattleFixture f(100);
    f.sim.options.DrawTrack = true;
    f.sim.options.AutoScrollOnMove = true;
    f.sim.battle.PlayerParticipant = f.AddTank(1, 1000, 1000);
    Tank& t = f.TankOf(1);
    t.Driven = true;
    t.Speed = 2.0f;
    t.TerrainFactor = 1.0f;
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.sim.map.CameraX, 1000 - 720);
    EXPECT_EQ(f.sim.map.CameraY, 1000 - 450) << "the position before the move";
    EXPECT_FLOAT_EQ(f.TankOf(1).Y, 1002);
    // Two 15-pixel lines along the tracks, between the track ends at the new place.
    ASSERT_EQ(f.events.surface.size(), 2u);
    for (const SurfaceOp& op : f.events.surface) {
        EXPECT_EQ(op.kind, SurfaceOp::Kind::TrackLine);
        EXPECT_NEAR(std::fabs(op.x1 - 1000), 40 * std::sin(0.628318f), 1e-3);
        EXPECT_NEAR(std::fabs(op.y2 - op.y1), 2 * 40 * std::cos(0.628318f), 1e-3);
    }
    // Near the map's corner the camera stays where it was.
    f.TankOf(1).X = 700;
    f.TankOf(1).Y = 440;
    UpdateTanks(f.sim, f.events);
    EXPECT_EQ(f.sim.map.CameraX, 280);
    EXPECT_EQ(f.sim.map.CameraY, 550);
}

TEST(TankSpotting, IsAsymmetricAndRevealsForSpottedTicks) {
    BattleFixture f;
    const int16_t far = f.AddTank(1, 0, 0);
    const int16_t near = f.AddTank(2, 350, 0);
    const int16_t friendOfFar = f.AddTank(1, 0, 10);
    f.TankOf(far).ViewRange = 400;
    f.TankOf(near).ViewRange = 300;
    UpdateSpotting(f.sim);
    EXPECT_TRUE(SeesTank(f.sim, far, near));
    EXPECT_FALSE(SeesTank(f.sim, near, far));
    EXPECT_FALSE(SeesTank(f.sim, far, friendOfFar)) << "allies are not spotted";
    EXPECT_EQ(f.TankOf(near).SpottedCountdown, f.TankOf(near).SpottedTicks - 1) << "counted down in its own turn";
    EXPECT_EQ(f.TankOf(far).SpottedCountdown, 0);
    f.TankOf(far).Destroyed = true;
    UpdateSpotting(f.sim);
    EXPECT_EQ(f.TankOf(far).SeenTanks.size(), 1u) << "a wreck sees nothing";
    EXPECT_EQ(f.TankOf(near).SpottedCountdown, f.TankOf(near).SpottedTicks - 2);
}

TEST(TankReload, LastShellLoadsAfterReloadTicksPlusOne) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, 262, 262);
    const int16_t wreck = f.AddTank(2, 100, 100);
    for (int16_t q : {p, wreck}) {
        f.TankOf(q).Ammo = 1;
        f.TankOf(q).Loaded = false;
        f.TankOf(q).ReloadCounter = 0;
        f.TankOf(q).ReloadTicks = 5;
    }
    f.TankOf(wreck).Destroyed = true;
    for (int tick = 1; tick <= 5; ++tick) ReloadTick(f.sim);
    EXPECT_FALSE(f.TankOf(p).Loaded);
    ReloadTick(f.sim);
    EXPECT_TRUE(f.TankOf(p).Loaded);
    EXPECT_EQ(f.TankOf(p).Ammo, 0);
    EXPECT_EQ(f.TankOf(p).ReloadCounter, 0);
    EXPECT_FALSE(f.TankOf(wreck).Loaded);
    EXPECT_EQ(f.TankOf(wreck).ReloadCounter, 0);
}

TEST(TurretToCursor, TurnsTheShortWay) {
    struct Case {
        float turret, target, expected;
    } cases[] = {
        {0.1f, 6.0f, 0.1f - 0.05f},   // right, through 0
        {6.0f, 0.1f, 6.0f + 0.05f},   // left, through 2 pi
        {1.0f, 1.03f, 1.0f},          // within one step: no turn
        {1.0f, 2.0f, 1.05f},          // left, the direct way
        {2.0f, 1.0f, 1.95f},          // right, the direct way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turret << " toward " << c.target);
        BattleFixture f;
        f.sim.battle.PlayerParticipant = f.AddTank(1, 262, 262);
        Tank& t = f.TankOf(1);
        t.TurretAngle = c.turret;
        t.TurretTurnRate = 0.05f;
        f.sim.map.CameraX = 12;
        f.sim.map.CameraY = 2;
        // The mouse 200 pixels from the tank's place on the screen, in the target's direction.
        f.sim.input.MouseX = int32_t(std::lround(250 + 200 * std::sin(c.target)));
        f.sim.input.MouseY = int32_t(std::lround(260 + 200 * std::cos(c.target)));
        AimTurretAtCursor(f.sim);
        EXPECT_NEAR(f.sim.TurretAimTarget, c.target, 0.01);
        EXPECT_FLOAT_EQ(f.TankOf(1).TurretAngle, c.expected);
        EXPECT_TRUE(f.TankOf(1).Driven);
    }
}

}  // namespace
}  // namespace ironfield
