// Shells: flight, armour by the side struck, objects stopped or passed, kills and scores.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "battle_fixture.h"
#include "world/projectiles.h"

namespace ironfield {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A shell of speed 10 that reaches (x, y) at its next flight step.
void FireAt(BattleFixture& f, float x, float y, float angle, float damage, float spread, int16_t owner) {
    // Starts the shell one step of 10 back along its heading, where heading 0 moves along +y and
    // pi/2 along +x; for (250, 250) at angle 0 it starts at (250, 240). The start is rounded to
    // whole pixels, so off-axis angles land only near (x, y).
    CreateProjectile(f.sim, f.events, int16_t(std::lround(x - 10 * std::sin(angle))),
                     int16_t(std::lround(y - 10 * std::cos(angle))), angle, 10, damage, spread, owner);
}

// Callers must already have made at least one effect.
const Effect& LastEffect(const BattleFixture& f) { return f.sim.Effects.back(); }

struct ArmourCase {
    const char* name;
    float shellAngle;  // the target's hull faces angle 0
    int16_t loss;      // 100 minus the armour of the side struck
};

// With damage 100 and spread 0, the loss is 100 minus the armour of the side struck: a shell at pi
// meets a hull facing 0 head-on, and front armour 40 leaves 60.
TEST(Projectiles, ArmourOfTheSideStruckIsSubtracted) {
    const ArmourCase cases[] = {
        {"head-on strikes the front", kPi, 60},
        {"along the hull strikes the rear", 0, 90},
        {"from the left strikes the side", kPi / 2, 70},
        {"from the right strikes the side", 3 * kPi / 2, 70},
    };
    for (const ArmourCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        const int16_t shooter = f.AddTank(1, 50, 50);
        const int16_t target = f.AddTank(2, 250, 250, 0);
        Tank& t = f.TankOf(target);
        t.ArmorFront = 40;
        t.ArmorSide = 30;
        t.ArmorRear = 10;
        const int16_t before = t.HitPoints;
        FireAt(f, 250, 250, c.shellAngle, 100, 0, shooter);
        UpdateProjectiles(f.sim, f.events);
        EXPECT_EQ(f.TankOf(target).HitPoints, before - c.loss);
        EXPECT_EQ(f.ParticipantOf(shooter).TankDamage, c.loss);
        EXPECT_EQ(LastEffect(f).Text, std::to_string(c.loss));
        EXPECT_EQ(f.sim.Sprites.back().Key, "crash_1");
        // The expected size is 1, not 0: the list keeps a leading entry, and shells start at index
        // 1.
        EXPECT_EQ(f.sim.Projectiles.size(), 1u) << "the spent shell is dropped";
    }
}

// Front armour 120 exceeds the 100 damage, so nothing gets through; across 40 seeds all five texts
// must appear, each at its own offset.
TEST(Projectiles, ShellThatDoesNotGetThroughShowsOneOfFiveTexts) {
    const std::set<std::pair<std::string, float>> texts = {
        {"Как так, не пробил?!", 125}, {"Кажется, не пробили", 120}, {"Броня не пробита", 100},
        {"Снаряд не нанес повреждений", 145}, {"Не пробил", 60}};
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        BattleFixture f(20, seed);
        const int16_t shooter = f.AddTank(1, 50, 50);
        const int16_t target = f.AddTank(2, 250, 250, 0);
        f.TankOf(target).ArmorFront = 120;
        const int16_t before = f.TankOf(target).HitPoints;
        FireAt(f, 250, 250, kPi, 100, 0, shooter);
        UpdateProjectiles(f.sim, f.events);
        EXPECT_EQ(f.TankOf(target).HitPoints, before);
        const Effect& e = LastEffect(f);
        EXPECT_EQ((std::array{e.Red, e.Green, e.Blue}), (std::array<int16_t, 3>{0, 255, 255}));
        // The text sits at X = 240 minus its paired offset, so offset 100 puts it at X 140.
        const float offset = 250 - 10 - e.X;
        EXPECT_TRUE(texts.count({e.Text, offset})) << e.Text << " at offset " << offset;
        seen.insert(e.Text);
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The brick takes the 110 shell and keeps 100 hit points, shown as "110/100"; the tank behind
// still loses 110 minus its front armour of 10, which is 100.
TEST(Projectiles, BrickHitShowsDamageAndWhatIsLeftAndTheShellStillMeetsTheTank) {
    BattleFixture f;
    const int16_t shooter = f.AddTank(1, 50, 50);
    const int16_t target = f.AddTank(2, 262, 262, 0);
    f.TankOf(target).ArmorFront = 10;
    const int16_t before = f.TankOf(target).HitPoints;
    const ObjectIndex brick = f.Put(10, 10, KindBrick);
    FireAt(f, 262, 262, kPi, 110, 0, shooter);
    UpdateProjectiles(f.sim, f.events);
    const MapObject& o = f.sim.map.MapObjects[size_t(brick)];
    EXPECT_EQ(o.HitPoints, 100);
    EXPECT_GT(o.DamageStage, 0);
    ASSERT_GE(f.sim.Effects.size(), 3u);
    const Effect& text = f.sim.Effects[1];
    EXPECT_EQ(text.Text, "110/100");
    EXPECT_EQ((std::array{text.Red, text.Green, text.Blue}), (std::array<int16_t, 3>{255, 255, 0}));
    EXPECT_EQ(f.ParticipantOf(shooter).ObjectDamage, 110);
    ASSERT_FALSE(f.events.surface.empty());
    EXPECT_EQ(f.events.surface[0].object, brick);
    EXPECT_EQ(f.TankOf(target).HitPoints, before - 100) << "stopped by the brick, it still strikes the tank";
}

// Damage 100 with spread 20 rolls 90 to 110. Overkill is the roll minus the barrel's 15; it is
// credited on top of the roll and taken off the shell, so a roll of 100 credits 185 and leaves a
// shell of 15.
TEST(Projectiles, ArmourPiercingShellGoesOnThroughTheBarrelItDestroys) {
    BattleFixture f;
    const int16_t shooter = f.AddTank(1, 50, 50);
    const ObjectIndex barrel = f.Put(10, 10, KindBarrels);
    FireAt(f, 262, 262, kPi / 2, 100, 20, shooter);
    UpdateProjectiles(f.sim, f.events);
    const int dmg = std::stoi(f.sim.Effects[1].Text);
    ASSERT_GE(dmg, 90);
    ASSERT_LE(dmg, 110);
    const int overkill = dmg - 15;
    EXPECT_EQ(f.ParticipantOf(shooter).ObjectDamage, dmg + overkill);
    ASSERT_EQ(f.sim.Projectiles.size(), 2u);
    const Projectile& shell = f.sim.Projectiles[1];
    EXPECT_TRUE(shell.Active);
    EXPECT_EQ(shell.Damage, 100 - overkill);
    EXPECT_EQ(shell.DamageSpread, 20 - overkill);
    const MapObject& o = f.sim.map.MapObjects[size_t(barrel)];
    EXPECT_EQ(o.Texture, KindCrash);
    EXPECT_EQ(o.KindKey, "barrels_1");
    EXPECT_FALSE(o.Destructible);
    EXPECT_EQ(f.sim.Sprites.back().Key, "explosion_1");
    EXPECT_EQ(f.sim.Sprites.back().X, o.X - 19);
}

TEST(Projectiles, HighExplosiveShellBurstsOnTheFirstObjectItDamages) {
    BattleFixture f;
    const int16_t shooter = f.AddTank(1, 50, 50, 0, "isu-152");
    ASSERT_EQ(f.TankOf(shooter).ShellType, 2);
    f.Put(10, 10, KindBarrels);
    FireAt(f, 262, 262, kPi / 2, 100, 20, shooter);
    UpdateProjectiles(f.sim, f.events);
    // Only the leading entry remains, because the shell burst on the barrel instead of passing
    // through.
    EXPECT_EQ(f.sim.Projectiles.size(), 1u);
    EXPECT_GT(f.ParticipantOf(shooter).ObjectDamage, 15) << "the burst adds its own damage";
}

TEST(Projectiles, ShellLeavingTheMapShowsAGreenFigureAndIsGone) {
    BattleFixture f;  // 21 x 21 cells: x from 0 to 500
    const int16_t shooter = f.AddTank(1, 50, 50);
    // Heading +x from (495, 250), the next step ends 5 past the right edge.
    FireAt(f, 505, 250, kPi / 2, 100, 0, shooter);
    UpdateProjectiles(f.sim, f.events);
    const Effect& e = LastEffect(f);
    EXPECT_EQ(e.Text, "100");
    // The figure sits at 505 + 1 - 10 = 496, with Y one below the path, and shows the shell's
    // whole damage.
    EXPECT_FLOAT_EQ(e.X, 505 + 1 - 10);
    EXPECT_FLOAT_EQ(e.Y, 251);
    EXPECT_EQ((std::array{e.Red, e.Green, e.Blue}), (std::array<int16_t, 3>{0, 255, 0}));
    EXPECT_EQ(f.sim.Projectiles.size(), 1u);
}

// A shell along heading 0 meets rear armour 0 and kills a 5-point victim. An enemy kill adds
// PointValue to team 1's score of 3, while an ally kill drops it to 0 and not below.
TEST(Projectiles, KillsCountForTheShooterAndAllyKillsCostScoreDownToZero) {
    struct Case {
        const char* name;
        int16_t victimTeam;
    };
    for (const Case c : {Case{"enemy", 2}, Case{"ally", 1}}) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        const int16_t shooter = f.AddTank(1, 50, 50);
        const int16_t victim = f.AddTank(c.victimTeam, 250, 250);
        f.TankOf(victim).HitPoints = 5;
        f.TankOf(victim).ArmorRear = 0;
        // Teams is indexed by team number, so Teams[1] is the shooter's team.
        f.sim.battle.Teams[1].Score = 3;
        FireAt(f, 250, 250, 0, 100, 0, shooter);
        UpdateProjectiles(f.sim, f.events);
        const Tank& t = f.TankOf(victim);
        EXPECT_TRUE(t.Destroyed);
        EXPECT_EQ(t.HitPoints, 0);
        const Participant& o = f.ParticipantOf(shooter);
        const Team& team = f.sim.battle.Teams[1];
        if (c.victimTeam == 2) {
            EXPECT_EQ(o.Kills, 1);
            EXPECT_EQ(team.Kills, 1);
            EXPECT_EQ(team.Score, 3 + t.PointValue);
        } else {
            EXPECT_EQ(o.AllyKills, 1);
            EXPECT_EQ(team.Kills, 0);
            EXPECT_EQ(team.Score, 0);
        }
        // A wreck takes the next shell without dying twice.
        FireAt(f, 250, 250, 0, 100, 0, shooter);
        UpdateProjectiles(f.sim, f.events);
        EXPECT_EQ(f.ParticipantOf(shooter).Kills + f.ParticipantOf(shooter).AllyKills, 1);
    }
}

// Bases[0] is an empty entry, and TeamCounters is indexed by team. A hit on the team-2 tank zeroes
// team 2's counter only at the base near the hit and leaves the far one at 40.
TEST(Projectiles, HitInterruptsTheCaptureOfNearBasesForTheTanksTeam) {
    BattleFixture f;
    const int16_t shooter = f.AddTank(1, 50, 50);
    const int16_t target = f.AddTank(2, 250, 250);
    Base near{12, 12, {0, 40, 40}};
    Base far{1, 19, {0, 40, 40}};  // over 250 pixels away
    f.sim.map.Bases = {Base{}, near, far};
    const int16_t before = f.TankOf(target).HitPoints;
    FireAt(f, 250, 250, 0, 100, 0, shooter);
    UpdateProjectiles(f.sim, f.events);
    ASSERT_LT(f.TankOf(target).HitPoints, before);
    EXPECT_EQ(f.sim.map.Bases[1].TeamCounters, (std::vector<int16_t>{0, 40, 0}));
    EXPECT_EQ(f.sim.map.Bases[2].TeamCounters, (std::vector<int16_t>{0, 40, 40}));
}

// Damage and spread round half to even: 62.5 gives 62, 20.5 gives 20, 63.5 gives 64 and 21.5 gives
// 22. Each shot is also recorded with its shell type: 1 for the gunner, 2 for the howitzer.
TEST(Projectiles, EachShotIsToldWithItsKindAndRoundsHalvesToEven) {
    BattleFixture f;
    const int16_t gunner = f.AddTank(1, 100, 100);
    const int16_t howitzer = f.AddTank(2, 200, 100, 0, "isu-152");
    CreateProjectile(f.sim, f.events, 10, 10, 0, 5, 62.5f, 20.5f, gunner);
    CreateProjectile(f.sim, f.events, 10, 10, 0, 5, 63.5f, 21.5f, howitzer);
    EXPECT_EQ(f.events.shots, (std::vector<ShotFired>{{gunner, 1}, {howitzer, 2}}));
    EXPECT_EQ(f.sim.Projectiles[1].Damage, 62);
    EXPECT_EQ(f.sim.Projectiles[1].DamageSpread, 20);
    EXPECT_EQ(f.sim.Projectiles[2].Damage, 64);
    EXPECT_EQ(f.sim.Projectiles[2].DamageSpread, 22);
}

// One shell is fired per tick; at 10 per step from x 100 it reaches 500 after 40 steps, so about
// 41 are live plus the leading entry, hence the bound of 42.
TEST(Projectiles, SpentShellsAreDroppedInOrderSoSteadyFireKeepsTheListSmall) {
    BattleFixture f;
    const int16_t shooter = f.AddTank(1, 50, 50);
    size_t longest = 0;
    for (int tick = 0; tick < 2000; ++tick) {
        CreateProjectile(f.sim, f.events, 100, 100, kPi / 2, 10, 50, 0, shooter);  // leaves the map in 40 steps
        UpdateProjectiles(f.sim, f.events);
        longest = std::max(longest, f.sim.Projectiles.size());
        // Index 0 is not a shell, so the check starts at 2; a newer shell has flown fewer steps,
        // so its X is smaller.
        for (size_t i = 2; i < f.sim.Projectiles.size(); ++i)
            ASSERT_LT(f.sim.Projectiles[i].X, f.sim.Projectiles[i - 1].X) << "older shells stay first";
    }
    EXPECT_LE(longest, 42u);
}

}  // namespace
}  // namespace ironfield
