#include <gtest/gtest.h>

#include "battle/battle_flow.h"
#include "battle/battle_setup.h"
#include "unit/battle_fixture.h"

namespace ironfield {
namespace {

TEST(BattleFlow, EdgeScrollStopsAtTheLimitsWithTheExtraCellOnXOnly) {
    struct Case {
        float cameraX, cameraY;
        int32_t mouseX, mouseY;
        float wantX, wantY;
    };
    // A 100-cell map with the battle's 58 x 36 view: x stops at 1075, y at 1600.
    const Case cases[] = {
        {0, 0, 2, 2, 0, 0},                  // already at the top-left
        {25, 25, 4, 4, 0, 0},                // within 4 pixels of the edges
        {25, 25, 5, 5, 25, 25},              // 5 pixels away is not near
        {1050, 1575, 1436, 896, 1075, 1600}, // one more step reaches the limits
        {1075, 1600, 1439, 899, 1075, 1600}, // and no further
        {500, 500, 1435, 895, 500, 500},     // the last pixels not counted as the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cameraX << "," << c.cameraY << " mouse " << c.mouseX << "," << c.mouseY);
        BattleFixture f(100);
        f.sim.map.CameraX = c.cameraX;
        f.sim.map.CameraY = c.cameraY;
        f.sim.input.MouseX = c.mouseX;
        f.sim.input.MouseY = c.mouseY;
        EdgeScroll(f.sim);
        EXPECT_EQ(f.sim.map.CameraX, c.wantX);
        EXPECT_EQ(f.sim.map.CameraY, c.wantY);
    }
    // Steps of 25 from the top-left land exactly on the limits.
    BattleFixture f(100);
    f.sim.input.MouseX = 1439;
    f.sim.input.MouseY = 899;
    for (int i = 0; i < 100; ++i) EdgeScroll(f.sim);
    EXPECT_EQ(f.sim.map.CameraX, 1075);
    EXPECT_EQ(f.sim.map.CameraY, 1600);
}

TEST(BattleFlow, LastTeamDecidesOnlyWhenExactlyOneTeamLives) {
    struct Case {
        bool greenDestroyed, redDestroyed;
        bool decided;
    };
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.greenDestroyed << c.redDestroyed);
        BattleFixture f;
        f.sim.input.Clock = 4242;
        const int16_t green = f.AddTank(1, 100, 100);
        const int16_t red1 = f.AddTank(2, 300, 300), red2 = f.AddTank(2, 300, 400);
        f.TankOf(green).Destroyed = c.greenDestroyed;
        f.TankOf(red1).Destroyed = f.TankOf(red2).Destroyed = c.redDestroyed;
        CheckLastTeam(f.sim);
        EXPECT_EQ(f.sim.flow.EndCountdownActive, c.decided);
        EXPECT_EQ(f.sim.flow.EndCountdownStart, c.decided ? 4242u : 0u);
    }
}

// A base at cell (8, 8) (centre 212, 212) with counters for both teams.
struct BaseFixture : BattleFixture {
    BaseFixture() {
        AddBase(sim.map, 8, 8);
        CreateBaseCounters(sim);
        sim.input.TickRate = 20;
        sim.input.Clock = 777;
    }
    Base& base() { return sim.map.Bases[1]; }
};

TEST(BattleFlow, EveryTankOnABaseAddsAPointEachSecondOfTicks) {
    BaseFixture f;
    f.AddTank(1, 212, 212);
    f.AddTank(1, 212 + 249, 212);
    f.AddTank(1, 212, 212 + 250);  // on the ring: not inside
    f.AddTank(2, 100, 212);        // an enemy on the base counts for its own team
    f.TankOf(f.AddTank(1, 212, 100)).Destroyed = true;

    f.sim.flow.WorldTicks = 22;  // not a second's tick: the tanks are listed, nothing is counted
    CountBases(f.sim);
    EXPECT_EQ(f.base().Present, (std::vector<int16_t>{0, 1, 2, 4}));
    EXPECT_EQ(f.base().TeamCounters, (std::vector<int16_t>{0, 0, 0}));

    f.sim.flow.WorldTicks = 41;  // 41 mod 20 = 1
    CountBases(f.sim);
    EXPECT_EQ(f.base().TeamCounters, (std::vector<int16_t>{0, 2, 1}));
    EXPECT_EQ(f.sim.battle.Teams[1].Score, 2);
    EXPECT_EQ(f.sim.battle.Teams[2].Score, 1);
    EXPECT_FALSE(f.sim.flow.EndCountdownActive);
}

TEST(BattleFlow, BasesCountNothingBeforeTheFirstTickRate) {
    BaseFixture f;
    f.AddTank(1, 212, 212);
    f.sim.input.TickRate = 0;
    f.sim.flow.WorldTicks = 1;
    CountBases(f.sim);
    EXPECT_EQ(f.base().Present, (std::vector<int16_t>{0}));
    EXPECT_EQ(f.base().TeamCounters[1], 0);
}

TEST(BattleFlow, ATeamHoldingABaseFullyDecidesAtTheNextSecond) {
    BaseFixture f;
    f.AddTank(1, 212, 212);
    f.base().TeamCounters[1] = 99;
    f.sim.flow.WorldTicks = 21;
    CountBases(f.sim);
    EXPECT_EQ(f.base().TeamCounters[1], 100);
    EXPECT_FALSE(f.sim.flow.EndCountdownActive) << "reaching the count is not yet holding it";

    f.sim.flow.WorldTicks = 30;
    CountBases(f.sim);
    EXPECT_FALSE(f.sim.flow.EndCountdownActive);

    f.sim.flow.WorldTicks = 41;
    CountBases(f.sim);
    EXPECT_TRUE(f.sim.flow.EndCountdownActive);
    EXPECT_EQ(f.sim.flow.EndCountdownStart, 777u);
    EXPECT_EQ(f.base().TeamCounters[1], 100);
    EXPECT_EQ(f.sim.battle.Teams[1].Score, 1);
}

}  // namespace
}  // namespace ironfield
