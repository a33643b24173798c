/*
 * Checks the bots' turning helpers and single ticks of BotTick on the BotsTest field. Route tests
 * place route points and a tank, set its route and point, tick once or a few times, then read the
 * point, the previous point, the speed and the points' Targeted flags. Combat and obstacle tests
 * add enemies, friends or a recorded blocker and count the shells fired beyond the projectile
 * list's slot 0. Loops that run several cases in one fixture first cut the tank and projectile
 * lists back to slot 0, so each case starts without the tanks or shells of the case before.
 */
#include <cmath>

#include "bots/bot_turning.h"
#include "bots_fixture.h"

namespace ironfield {
namespace {

// This is 2 pi, which points the same way as angle 0, yet Aligned treats the two as far apart.
constexpr float kDown = 6.28318f;  // straight down the map, as PointAngle gives it

float Centre(int cell) { return float(cell * kCellSize + 12); }

TEST(BotTurning, ShortestWayAndStrictAlignment) {
    struct Case {
        float current, wanted;
        bool increases;
    };
    // TurnIncreases takes the shorter way round the circle. From 6.0 to 0.5 the rising way crosses
    // 2 pi and is about 0.78, against about 5.5 falling, so it increases. From 0.5 to 6.0 it
    // falls, and an equal angle counts as increasing.
    for (const Case& c : {Case{1.0f, 0.5f, false}, Case{6.0f, 0.5f, true}, Case{0.5f, 1.0f, true},
                          Case{0.5f, 6.0f, false}, Case{2.0f, 2.0f, true}})
        EXPECT_EQ(TurnIncreases(c.current, c.wanted), c.increases) << c.current << " -> " << c.wanted;
    EXPECT_TRUE(Aligned(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Aligned(1.0f, 1.2f, 0.1f));
    EXPECT_FALSE(Aligned(1.0f, 1.0f, 0.0f));  // both bounds strict
    EXPECT_FALSE(Aligned(0.0f, kDown, 0.1f));  // no wrap at 0 and 2 pi
}

using BotRoutes = BotsTest;

TEST_F(BotRoutes, ArrivalWithinAHundredPixelsMovesOnWithoutDriving) {
    AddPoint(1, 10, 10);
    AddPoint(1, 10, 20);
    struct Case {
        float offset;
        int16_t point;
        bool drives;
    };
    // Offset 99 is inside the hundred-pixel arrival distance, so the bot passes to point 2 in the
    // same tick without speeding up. At exactly 100 it still heads for point 1 and drives.
    for (const Case& c : {Case{99, 2, false}, Case{100, 1, true}}) {
        // Resetting the tanks and the Targeted flags lets the second case start as the first did.
        sim.tanks.Tanks.resize(1);
        for (auto& p : sim.bots.BotWaypoints) p.Targeted = false;
        const int16_t bot = AddTank(1, "kv-1", Centre(10) + c.offset, Centre(10), kDown);
        T(bot).BotRoute = 1;
        T(bot).BotPoint = 1;
        Tick(bot);
        EXPECT_EQ(T(bot).BotPoint, c.point) << c.offset;
        EXPECT_EQ(T(bot).Speed > 0, c.drives) << c.offset;
        if (c.drives) continue;
        // On arrival the point just left becomes the previous one, and the Targeted mark moves
        // from point 1 to point 2.
        EXPECT_EQ(T(bot).BotPreviousPoint, 1);
        EXPECT_FALSE(sim.bots.BotWaypoints[1].Targeted);
        EXPECT_TRUE(sim.bots.BotWaypoints[2].Targeted);
    }
}

TEST_F(BotRoutes, ABotWithoutRouteTakesTheNearestPointOfAnyRoute) {
    AddPoint(1, 5, 5);
    AddPoint(2, 30, 30);
    AddPoint(2, 40, 40);
    // The bot at cell (25, 25) is nearer to point 2 at (30, 30) than to point 1 at (5, 5), so it
    // takes point 2 and, with it, that point's route 2.
    const int16_t bot = AddTank(1, "kv-1", Centre(25), Centre(25), kDown);
    Tick(bot);
    EXPECT_EQ(T(bot).BotPoint, 2);
    EXPECT_EQ(T(bot).BotRoute, 2);
    EXPECT_GT(T(bot).Speed, 0);  // and sets off toward it
}

TEST_F(BotRoutes, TheOnlyRouteEndedStartsAgainFromItsNearestPoint) {
    AddPoint(1, 10, 10);
    AddPoint(1, 20, 10);
    AddPoint(1, 30, 10);
    // The bot stands 50 pixels past the last point of route 1, with an enemy spotted 150 pixels
    // beyond it. The three ticks show the end of the route (point 0, previous 3), then an idle
    // tick that clears the previous point and leaves the enemy alone, then a restart at the
    // nearest point, 3.
    const int16_t bot = AddTank(1, "kv-1", Centre(30) + 50, Centre(10), kDown);
    const int16_t enemy = AddTank(2, "kv-1", Centre(30) + 200, Centre(10), kDown, false);
    T(enemy).SpottedCountdown = 100;
    T(bot).BotRoute = 1;
    T(bot).BotPoint = 3;
    T(bot).BotPreviousPoint = 2;
    Tick(bot);  // the last point is reached
    EXPECT_EQ(T(bot).BotPoint, 0);
    EXPECT_EQ(T(bot).BotPreviousPoint, 3);

    Tick(bot);  // no other route: the bot neither drives nor shoots
    EXPECT_EQ(T(bot).BotPoint, 0);
    EXPECT_EQ(T(bot).BotPreviousPoint, 0);
    EXPECT_EQ(T(bot).Speed, 0);
    EXPECT_FALSE(T(bot).Driven);
    EXPECT_EQ(Shells(), 0u);

    Tick(bot);
    EXPECT_EQ(T(bot).BotPoint, 3);
    EXPECT_EQ(T(bot).BotRoute, 1);
}

TEST_F(BotRoutes, HeadingAwayFromThePointBrakesWhileTheEnginePulls) {
    AddPoint(1, 10, 2);
    // The point at cell (10, 2) lies up the map while the bot at row 20 faces down, so the bot is
    // moving away from it. Each tick it brakes by BrakeDecel while the engine adds AccelForward.
    const int16_t bot = AddTank(1, "kv-1", Centre(10), Centre(20), kDown);
    T(bot).BotRoute = 1;
    T(bot).BotPoint = 1;
    T(bot).Speed = 1.0f;
    Tick(bot);
    const Tank& t = T(bot);
    EXPECT_FLOAT_EQ(t.Speed, 1.0f - t.BrakeDecel + t.AccelForward);
    T(bot).Speed = 0.01f;
    Tick(bot);
    EXPECT_EQ(T(bot).Speed, 0);  // too slow to brake by a whole step: stops
}

TEST_F(BotRoutes, AFrozenBotDoesNothing) {
    AddPoint(1, 10, 10);
    const int16_t bot = AddTank(1, "kv-1", Centre(30), Centre(30), kDown);
    // BotState 2 leaves the whole tank unchanged, checked against a copy taken before the tick.
    T(bot).BotState = 2;
    const Tank before = T(bot);
    Tick(bot);
    EXPECT_EQ(T(bot), before);
}

using BotCombat = BotsTest;

TEST_F(BotCombat, ANearEnemyIsAimedAtTurnedToAndBackedOffFromInOneTick) {
    AddPoint(1, 40, 40);
    struct Case {
        float distance;
        bool reverses;
    };
    // At 140 pixels the enemy is close enough for the bot to reverse; at 160 it is not. In both
    // cases one tick turns the hull one step toward the enemy and the turret by the hull's step
    // plus its own, and no shell is fired.
    for (const Case& c : {Case{140, true}, Case{160, false}}) {
        sim.tanks.Tanks.resize(1);
        const int16_t bot = AddTank(1, "kv-1", 300, 300, 0);
        const int16_t enemy = AddTank(2, "t-54", 300 + c.distance, 300, 0, false);
        T(enemy).SpottedCountdown = 100;
        Tick(bot);
        const Tank& t = T(bot);
        EXPECT_FLOAT_EQ(t.HullAngle, t.HullTurnRate) << c.distance;  // toward the enemy at pi / 2
        EXPECT_FLOAT_EQ(t.TurretAngle, t.HullTurnRate + t.TurretTurnRate) << c.distance;
        EXPECT_EQ(t.Speed < 0, c.reverses) << c.distance;
        EXPECT_EQ(t.BotPoint, 1);  // the route is kept for later
        EXPECT_EQ(Shells(), 0u);
    }
}

TEST_F(BotCombat, FiresWhenAlignedUnlessAFriendIsNearestInTheCone) {
    struct Case {
        bool friendInTheWay;
        size_t shells;
    };
    AddPoint(1, 40, 40);
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        sim.tanks.Tanks.resize(1);
        sim.Projectiles.resize(1);
        // The enemy at (310, 700) is 400 pixels below with a 10-pixel offset, about 0.025 radians
        // from straight down, which is close enough to the hull's 0.02 to fire. A friend at (305,
        // 450) lies between them in the cone and, as the nearest tank there, holds the fire.
        const int16_t bot = AddTank(1, "kv-1", 300, 300, 0.02f);
        const int16_t enemy = AddTank(2, "t-54", 310, 700, 0, false);
        // The enemy is given as already seen, after slot 0, rather than through SpottedCountdown.
        T(bot).SeenTanks = {0, enemy};
        if (c.friendInTheWay) AddTank(1, "t-54", 305, 450, 0, false);
        Tick(bot);
        EXPECT_EQ(Shells(), c.shells) << c.friendInTheWay;
    }
}

TEST_F(BotCombat, EnemiesBeyondTheSearchRadiusAreNotHunted) {
    AddPoint(1, 10, 45);
    const int16_t bot = AddTank(1, "kv-1", Centre(10), Centre(2), kDown);
    // The enemy is about 1560 pixels away (1000 across, 1200 down), beyond the search radius. The
    // bot therefore keeps to its route, with the turret still facing down, and drives on.
    const int16_t enemy = AddTank(2, "t-54", Centre(10) + 1000, Centre(2) + 1200, 0, false);
    T(enemy).SpottedCountdown = 100;
    T(bot).BotRoute = 1;
    T(bot).BotPoint = 1;
    Tick(bot);
    EXPECT_EQ(T(bot).TurretAngle, kDown);  // travels instead: the turret stays on the route
    EXPECT_GT(T(bot).Speed, 0);
}

using BotObstacles = BotsTest;

// A bot at (312, y) facing straight down at an object in cell (12, 13).
TEST_F(BotObstacles, BlockersAreBackedOffFromShotThroughOrIgnoredByKind) {
    const int barrels = KindId("barrels_1"), bags = KindId("bags_1"), bush = KindId("bush_1"),
              brick = KindId("brick_1");
    struct Case {
        const char* what;
        const char* key;
        int kind;
        float y;
        float angle;
        size_t shells;
        float speedSteps;  // the speed in reverse (-1 each) and forward (+1 each) steps
    };
    const Case cases[] = {
        {"armour-piercing gun fires at the barrel", "kv-1", barrels, 300, kDown, 1, -1},
        {"high-explosive gun backs off from a near barrel", "isu-152", barrels, 300, kDown, 0, -2},
        {"high-explosive gun fires from far enough", "isu-152", bags, 220, kDown, 1, -1},
        {"not aligned: the hull turns toward the sandbags", "kv-1", bags, 300, 1.0f, 0, -1},
        {"a bush is only backed off from, then the way goes on", "kv-1", bush, 300, kDown, 0, 0},
        {"a brick is not the bot's to clear", "kv-1", brick, 300, kDown, 0, 1},
    };
    AddPoint(1, 12, 45);
    for (const Case& c : cases) {
        sim.tanks.Tanks.resize(1);
        sim.Projectiles.resize(1);
        // Each case starts at x 312, facing the object that BlockBy puts in cell (12, 13), on a
        // route to a point far below.
        const int16_t bot = AddTank(1, c.key, 312, c.y, c.angle);
        T(bot).BotRoute = 1;
        T(bot).BotPoint = 1;
        BlockBy(bot, c.kind, 12, 13);
        Tick(bot);
        const Tank& t = T(bot);
        EXPECT_EQ(Shells(), c.shells) << c.what;
        // The expected speed is rebuilt from the steps. -1 and -2 are one or two reverse steps of
        // AccelBackward and +1 is one forward step. 0 is a reverse step followed by a forward one
        // in the same tick, as for the bush that is backed off from before the way goes on.
        const float back = c.speedSteps < 0 ? -c.speedSteps : 0;
        const float expected = c.speedSteps == 0 ? t.AccelForward - t.AccelBackward
                                                 : (c.speedSteps > 0 ? t.AccelForward : -back * t.AccelBackward);
        EXPECT_FLOAT_EQ(t.Speed, expected) << c.what;
        if (c.angle == 1.0f) {
            EXPECT_FLOAT_EQ(t.HullAngle, 1.0f - t.HullTurnRate) << c.what;  // the short way to 2 pi is down
        }
    }
}

TEST_F(BotObstacles, AnOldObstacleIsForgottenOnceTheTankMovesFreely) {
    AddPoint(1, 12, 45);
    const int16_t bot = AddTank(1, "kv-1", 312, 300, kDown);
    T(bot).BotRoute = 1;
    T(bot).BotPoint = 1;
    BlockBy(bot, KindId("barrels_1"), 12, 13);
    // Setting CanMove after BlockBy means the tank moves freely again, so the recorded barrels are
    // ignored: no shell, just a plain forward step.
    T(bot).CanMove = true;
    Tick(bot);
    EXPECT_EQ(Shells(), 0u);
    EXPECT_FLOAT_EQ(T(bot).Speed, T(bot).AccelForward);
}

}  // namespace
}  // namespace ironfield
