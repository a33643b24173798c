/*
 * Tests tank creation. CreateTankOfType copies a catalogue entry into the battle's tank list and
 * fills in position, angles, participant, team and spotting fields. CreateTank does the same
 * starting from a type key. TankKeyForDraw picks a key from a number, and RandomTankKey picks one
 * from a seeded Random. Out-of-range types fall back to kv-1, and bad participant indices leave
 * the participant fields empty. The fixture fills the catalogue at rate 20 and adds one bot
 * participant, which participant index 1 reaches.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tanks/catalogue.h"
#include "tanks/tank_create.h"

namespace ironfield {
namespace {

class TanksCreate : public testing::Test {
protected:
    TanksCreate() {
        FillTankTypes(tanks, 20);
        Participant bot;
        bot.Name = "Bot #1";
        bot.Team = 2;
        bot.IsBot = true;
        battle.Participants.push_back(bot);
    }
    TankState tanks;
    BattleState battle;
};

TEST_F(TanksCreate, CopiesTheEntryAndFillsTheBattleFields) {
    // Creation returns the new tank's index: the first call gives 1 and the next gives 2.
    const int16_t n = CreateTankOfType(tanks, battle, 4, 1, 112, 37, 3.14159f);
    ASSERT_EQ(n, 1);  // element 0 stays the blank placeholder
    ASSERT_EQ(tanks.Tanks.size(), 2u);
    EXPECT_EQ(tanks.Tanks[0], Tank{});

    Tank& t = tanks.Tanks[1];
    // Everything creation sets, put back to the catalogue's values, leaves an exact copy.
    Tank expected = tanks.TankTypes[4];
    expected.X = 112;
    expected.Y = 37;
    expected.HullAngle = expected.TurretAngle = 3.14159f;
    // A bot participant's tank gets IsBot -1, not 1.
    expected.IsBot = -1;
    expected.ParticipantIndex = 1;
    expected.CanMove = expected.CouldMove = true;
    expected.PlayerName = "Bot #1";
    expected.Team = 2;
    // Creation sets these fields on top of the catalogue values: the hit point maximum, the
    // spotting ticks, and a seen list holding one 0.
    expected.MaxHitPoints = 920;
    expected.SpottedTicks = 100;
    expected.SeenTanks = {0};
    EXPECT_EQ(t, expected);
    EXPECT_FALSE(t.Loaded);
    EXPECT_EQ(t.BotState, 0);

    // The copy is the tank's own.
    t.HullShape.clear();
    t.FullName = "changed";
    EXPECT_EQ(tanks.TankTypes[4].HullShape.size(), 20u);
    EXPECT_EQ(tanks.TankTypes[4].FullName, "ИСУ-152");

    EXPECT_EQ(CreateTankOfType(tanks, battle, 2, 1, 0, 0, 0), 2);
}

TEST_F(TanksCreate, KeysMatchRegardlessOfCaseAndUnknownKeysMakeKv1) {
    const struct {
        const char* key;
        int16_t type;
    } cases[] = {
        {"kv-1", 1},    {"t-54", 2},   {"pz1c", 3}, {"isu-152", 4}, {"tiger-2", 5},
        {"KV-1", 1},    {"Tiger-2", 5}, {"ISU-152", 4}, {"", 1},     {"t54", 1},
        {"tiger-2 ", 1},
    };
    // Matching ignores case but nothing else: "t54", a trailing space and the empty key all give
    // type 1.
    for (const auto& c : cases) {
        EXPECT_EQ(TankTypeOfKey(c.key), c.type) << '"' << c.key << '"';
        const int16_t n = CreateTank(tanks, battle, c.key, 1, 0, 0, 0);
        EXPECT_EQ(tanks.Tanks[n].FullName, tanks.TankTypes[c.type].FullName) << '"' << c.key << '"';
    }
}

TEST_F(TanksCreate, BadTypeOrParticipantIndexStaysInBounds) {
    for (int16_t type : {0, 6, -1}) {
        const int16_t n = CreateTankOfType(tanks, battle, type, 1, 0, 0, 0);
        EXPECT_EQ(tanks.Tanks[n].FullName, "КВ-1") << "type " << type;
    }
    // The index is stored as given, but team, bot flag and name stay at their defaults.
    for (int16_t participant : {0, 2, -5}) {
        const Tank& t = tanks.Tanks[CreateTankOfType(tanks, battle, 3, participant, 0, 0, 0)];
        EXPECT_EQ(t.ParticipantIndex, participant);
        EXPECT_EQ(t.Team, 0);
        EXPECT_EQ(t.IsBot, 0);
        EXPECT_TRUE(t.PlayerName.empty());
    }
}

TEST(TanksRandomKey, DrawOrderDiffersFromTheCatalogue) {
    const struct {
        float r;
        const char* key;
    } cases[] = {
        {0.0f, "kv-1"},    {0.1999f, "kv-1"},    {0.2f, "pz1c"},    {0.4f, "t-54"},  {0.6f, "isu-152"},
        {0.8f, "tiger-2"}, {0.99999994f, "tiger-2"}, {1.0f, "tiger-2"}, {-0.5f, "kv-1"},
    };
    // Each fifth of the range maps to a key, in the order kv-1, pz1c, t-54, isu-152, tiger-2.
    // Draws of 1.0 and negative draws land on the end keys.
    for (const auto& c : cases) EXPECT_EQ(TankKeyForDraw(c.r), c.key) << c.r;
}

TEST(TanksRandomKey, SeededDrawsStayInTheCatalogueAndReachEveryType) {
    Random random(12345);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string key = RandomTankKey(random);
        EXPECT_EQ(kTankTypeKeys[TankTypeOfKey(key)], key);
        seen.insert(key);
    }
    // A fixed seed makes the 500 draws repeatable, and all five keys must turn up among them.
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace ironfield
