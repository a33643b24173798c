// Objects turning to rubble, barrels exploding in chains, high-explosive bursts, and
// the limits of the sprite and text lists.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_fixture.h"
#include "world/destruction.h"
#include "world/geometry.h"

namespace ironfield {
namespace {

// The power the next draw of the battle's generator gives, without drawing it.
int16_t NextPower(const BattleFixture& f, float d) {
    // Copying the generator lets the test read the coming power without moving the battle's own
    // stream, which DestroyObject will draw from next.
    Random copy = f.sim.random;
    return RandomPower(copy, d);
}

TEST(Destruction, BarrelBecomesRubbleExplodesAndHurtsTanksWithinSixtyPixels) {
    BattleFixture f;
    const ObjectIndex barrel = f.Put(10, 10, KindBarrels);
    // The two tanks stand 59 pixels right of and 61 pixels below (262, 262), one on each side of
    // the 60-pixel reach.
    const int16_t near = f.AddTank(1, 262 + 59, 262);
    const int16_t far = f.AddTank(2, 262, 262 + 61);
    const int16_t nearBefore = f.TankOf(near).HitPoints, farBefore = f.TankOf(far).HitPoints;
    // For damage 190 the power lies in 166-214. The near tank loses exactly that amount and the
    // far one loses nothing.
    const int16_t p = NextPower(f, 190);
    ASSERT_GE(p, 166);
    ASSERT_LE(p, 214);
    DestroyObject(f.sim, f.events, barrel);
    EXPECT_EQ(f.TankOf(near).HitPoints, nearBefore - p);
    EXPECT_EQ(f.TankOf(far).HitPoints, farBefore);
    EXPECT_EQ(f.sim.Effects.back().Text, std::to_string(p));
    EXPECT_EQ(f.sim.Effects.back().Red + f.sim.Effects.back().Green + f.sim.Effects.back().Blue, 3 * 255);
    const MapObject& o = f.sim.map.MapObjects[size_t(barrel)];
    EXPECT_EQ(o.Texture, KindCrash);
    // Only the texture turns to rubble; KindKey keeps the barrel's key.
    EXPECT_EQ(o.KindKey, "barrels_1") << "saved as what it was";
    // The tank's crash sprite first, then the barrel's explosion over the cell.
    ASSERT_EQ(f.sim.Sprites.size(), 3u);
    EXPECT_EQ(f.sim.Sprites[1].Key, "crash_1");
    EXPECT_EQ(f.sim.Sprites[2].Key, "explosion_1");
    // The explosion sprite is placed 19 pixels left of the object's X.
    EXPECT_FLOAT_EQ(f.sim.Sprites[2].X, o.X - 19);
    EXPECT_EQ(f.events.surface.back().object, barrel);
}

TEST(Destruction, TankWithNoHitPointsLeftIsWreckedByTheExplosion) {
    BattleFixture f;
    const ObjectIndex barrel = f.Put(10, 10, KindBarrels);
    // With 100 hit points, below the least power of 166, a tank on the barrel's centre is always
    // destroyed.
    const int16_t tank = f.AddTank(1, 262, 262);
    f.TankOf(tank).HitPoints = 100;
    DestroyObject(f.sim, f.events, barrel);
    EXPECT_TRUE(f.TankOf(tank).Destroyed);
    // Here slot 1 holds the explosion, whereas in the surviving-tank case a crash sprite came
    // first.
    EXPECT_EQ(f.sim.Sprites[1].Key, "explosion_1");
    EXPECT_EQ(f.ParticipantOf(tank).Kills + f.sim.battle.Teams[1].Kills, 0) << "an explosion counts no kill";
}

TEST(Destruction, NeighbouringBarrelLosesAFloorOfPowerOverTwentyAndGoesOffOnlyWhenWeak) {
    // A power of 166-214 costs the neighbour p / 20 rounded down, which is 8 to 10. So 15 always
    // survives with 5 to 7 left, and 5 always goes off. For example, p = 190 costs 9 and leaves 15
    // at 6.
    for (const int16_t neighbourHp : {15, 5}) {
        SCOPED_TRACE(neighbourHp);
        BattleFixture f;
        const ObjectIndex first = f.Put(10, 10, KindBarrels);
        const ObjectIndex second = f.Put(11, 10, KindBarrels);
        f.sim.map.MapObjects[size_t(second)].HitPoints = neighbourHp;
        const int16_t p = NextPower(f, 190);
        DestroyObject(f.sim, f.events, first);
        const MapObject& o = f.sim.map.MapObjects[size_t(second)];
        if (neighbourHp > p / 20) {
            EXPECT_EQ(o.HitPoints, neighbourHp - p / 20);
            EXPECT_EQ(o.Texture, KindBarrels);
        } else {
            EXPECT_EQ(o.HitPoints, 0);
            EXPECT_EQ(o.Texture, KindCrash);
            // Slot 0 plus the two explosions; no tank is on the map.
            EXPECT_EQ(f.sim.Sprites.size(), 3u) << "both barrels explode";
        }
    }
}

TEST(Destruction, HighExplosiveBurstHurtsByDistance) {
    struct Case {
        float damage;
        int bricksHit;  // among the struck cell, its right neighbour and its diagonal one
    };
    // Damage 100 reaches only the struck brick, while damage 200 reaches all three.
    for (const Case c : {Case{100, 1}, Case{200, 3}}) {
        SCOPED_TRACE(c.damage);
        BattleFixture f;
        const ObjectIndex struck = f.Put(10, 10, KindBrick);
        const ObjectIndex next = f.Put(11, 10, KindBrick);
        const ObjectIndex diagonal = f.Put(11, 11, KindBrick);
        const int16_t owner = f.AddTank(1, 50, 50);
        const int16_t tank = f.AddTank(2, 262 + 30, 262);
        const int16_t before = f.TankOf(tank).HitPoints;
        const int16_t p = NextPower(f, c.damage);
        BurstAt(f.sim, f.events, struck, int16_t(c.damage), owner);
        // The tank 30 pixels away loses p - 60, two points per pixel, and the same amount is
        // credited to the owner's TankDamage. For p = 200 that is 140.
        EXPECT_EQ(f.TankOf(tank).HitPoints, before - (p - 60));
        const float diag = PointDistance(0, 0, 25, 25);
        // The struck brick loses p. The right neighbour, 25 pixels away, loses p - 75 once p
        // exceeds 125. The diagonal one, about 35.36 pixels away, loses round(p - 3 * 35.36) once
        // p - 5 * 35.36 is positive. For p = 200 the losses are 200, 125 and 94.
        const int expected[3] = {p, p > 125 ? p - 75 : 0, p - 5 * diag > 0 ? int(std::nearbyint(p - 3 * diag)) : 0};
        int hit = 0;
        const ObjectIndex cells[3] = {struck, next, diagonal};
        for (int i = 0; i < 3; ++i) {
            // The bricks start at 210 hit points, so the loss is 210 minus what is left.
            const int loss = 210 - f.sim.map.MapObjects[size_t(cells[i])].HitPoints;
            EXPECT_EQ(loss, expected[i]) << "cell " << i;
            hit += loss > 0;
        }
        EXPECT_EQ(hit, c.bricksHit);
        EXPECT_FLOAT_EQ(f.ParticipantOf(owner).TankDamage, float(p) - 60);
    }
}

TEST(Destruction, SpritesAndTextsStopAtTheirLimits) {
    BattleFixture f;
    for (int i = 0; i < 1200; ++i) AddSprite(f.sim, 0, 0, "crash_1");
    // The sprite list stops at 1000 entries and the text list at 100, and slot 0 counts in both
    // sizes.
    EXPECT_EQ(f.sim.Sprites.size(), 1000u);
    for (int i = 0; i < 200; ++i) AddEffect(f.sim, "1", 0, 0, 64, 9, 255, 0, 0);
    EXPECT_EQ(f.sim.Effects.size(), 100u);
    BattleFixture g;
    AddSprite(g.sim, 3, 4, "smoke");
    // An unknown key still takes a slot, but the sprite stays inactive.
    EXPECT_FALSE(g.sim.Sprites[1].Active);
    AddSprite(g.sim, 3, 4, "explosion_1");
    // explosion_1 occupies images 1 to 15.
    EXPECT_EQ((std::array{g.sim.Sprites[2].FirstFrame, g.sim.Sprites[2].FrameCount}), (std::array<int16_t, 2>{1, 15}));
}

// The bounded walk of explosions and bursts must leave exactly what the walk over
// every object leaves. Objects and order are the same; forcing the map to count as
// irregular makes explosions and bursts walk all objects.
TEST(Destruction, BoundedWalkLeavesWhatTheFullWalkLeaves) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        BattleFixture f(40, seed);
        Random layout(seed);
        const int kinds[] = {KindBarrels, KindBarrels, KindBarrels, KindBrick, KindWood, KindBags, KindGrass};
        for (int y = 1; y < 40; ++y)
            for (int x = 1; x < 40; ++x) f.Put(x, y, kinds[RandomInt(layout, 0, 6)]);
        for (int t = 0; t < 8; ++t) f.AddTank(int16_t(1 + t % 2), float(RandomInt(layout, 30, 970)), float(RandomInt(layout, 30, 970)));
        // The barrel and brick are placed after the tanks so both runs share them. Over the seeds
        // the brick's x runs from 6 to 17.
        const ObjectIndex barrel = f.Put(20, 20, KindBarrels);
        const ObjectIndex struck = f.Put(5 + int(seed), 30, KindBrick);

        BattleFixture full = f;
        // The copy differs only in this flag. False makes explosions and bursts walk every object
        // instead of the cells nearby.
        full.sim.map.CellIndexRegular = false;
        for (BattleFixture* run : {&f, &full}) {
            // Both runs set off the same barrel, then burst at the same brick with damage 900 from
            // participant 1, in that order.
            DestroyObject(run->sim, run->events, barrel);
            BurstAt(run->sim, run->events, struck, 900, 1);
        }
        EXPECT_EQ(f.sim.map.MapObjects, full.sim.map.MapObjects);
        ASSERT_EQ(f.sim.tanks.Tanks.size(), full.sim.tanks.Tanks.size());
        for (size_t i = 1; i < f.sim.tanks.Tanks.size(); ++i)
            EXPECT_EQ(f.sim.tanks.Tanks[i].HitPoints, full.sim.tanks.Tanks[i].HitPoints);
        ASSERT_EQ(f.sim.Sprites.size(), full.sim.Sprites.size());
        ASSERT_EQ(f.sim.Effects.size(), full.sim.Effects.size());
        for (size_t i = 1; i < f.sim.Effects.size(); ++i) EXPECT_EQ(f.sim.Effects[i].Text, full.sim.Effects[i].Text);
        ASSERT_EQ(f.events.surface.size(), full.events.surface.size());
        for (size_t i = 0; i < f.events.surface.size(); ++i)
            EXPECT_EQ(f.events.surface[i].object, full.events.surface[i].object);
        EXPECT_EQ(f.ParticipantOf(1).ObjectDamage, full.ParticipantOf(1).ObjectDamage);
        // Equal next draws show both walks left the generator in the same state, having drawn from
        // it the same number of times.
        EXPECT_EQ(f.sim.random.Next(), full.sim.random.Next());
        EXPECT_GT(f.sim.Sprites.size(), 5u) << "the chain went off";
    }
}

}  // namespace
}  // namespace ironfield
