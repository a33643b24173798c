// The battle's overlays and the results panel, drawn from the battle's records.
// Text is a 3 x 2 block here, so where a caption lands is known to the pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_setup.h"
#include "battle/battle_winner.h"
#include "unit/battle_fixture.h"
#include "unit/render_fake_platform.h"
#include "view/base_capture_drawing.h"
#include "view/countdown_drawing.h"
#include "view/hud_drawing.h"
#include "view/minimap.h"
#include "view/results_drawing.h"
#include "view/stats_table.h"

namespace ironfield {
namespace {

constexpr Color kUntouched = Rgb(1, 2, 3);
constexpr Color kGreen = Rgb(255, 255, 0), kRed = Rgb(192, 0, 0);

class Overlays : public testing::Test {
protected:
    Overlays() {
        text.platform = &fake;
        f.sim.battle.Teams[1].Colour = kGreen;
        f.sim.battle.Teams[2].Colour = kRed;
    }
    Color Pixel(int x, int y) const { return FromPixel(back.At(x, y)); }
    bool Contains(int x1, int y1, int x2, int y2, Color c) const {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (Pixel(x, y) == c) return true;
        return false;
    }
    bool Printed(const std::string& s) const {
        return std::find(fake.texts.begin(), fake.texts.end(), s) != fake.texts.end();
    }

    FakeTextPlatform fake;
    TextCache text;
    Surface back{1440, 900, ToPixel(kUntouched)};
    BattleFixture f{100};
};

TEST(Countdown, ShowsTwoDigitsFromTheFullCountToOne) {
    struct Case {
        int32_t elapsed, seconds;
        const char* shown;
    };
    const Case cases[] = {{0, 10, "10"},     {999, 10, "10"},  {1000, 10, "09"}, {9000, 10, "01"},
                          {9999, 10, "01"},  {10000, 10, "00"}, {0, 15, "15"},   {14999, 15, "01"},
                          {60000, 15, "00"}};  // held past its end behind a notice
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Started just before the 32-bit clock wraps: the difference still counts.
        const uint32_t start = 0xFFFFF000u;
        EXPECT_EQ(CountdownFigure(CountdownRemaining(start + uint32_t(c.elapsed), start, c.seconds)), c.shown);
    }
}

TEST_F(Overlays, StatisticsTableOfTwoTeamsAndTenParticipants) {
    for (int i = 0; i < 10; ++i) f.AddTank(i < 5 ? 1 : 2, 100 + 30 * float(i), 100);
    f.sim.battle.PlayerParticipant = 1;
    f.TankOf(7).Destroyed = true;
    DrawStatsTable(f.sim, back, text);
    // The frame spans x 320-1120 and y 100-300, its last pixels inside the corners.
    EXPECT_EQ(Pixel(320, 200), ColorFrame);
    EXPECT_EQ(Pixel(1119, 200), ColorFrame);
    EXPECT_EQ(Pixel(319, 200), kUntouched);
    EXPECT_EQ(Pixel(1120, 200), kUntouched);
    EXPECT_EQ(Pixel(600, 100), ColorFrame);
    EXPECT_EQ(Pixel(600, 299), ColorFrame);
    EXPECT_EQ(Pixel(600, 300), kUntouched);
    EXPECT_EQ(Pixel(600, 140), ColorFrame);  // under the header
    EXPECT_EQ(Pixel(720, 290), ColorFrame);  // between the teams
    EXPECT_EQ(Pixel(900, 290), ColorShadow);
    // Team headers in their colours, team 2's at x 730.
    EXPECT_EQ(Pixel(330, 110), kGreen);
    EXPECT_EQ(Pixel(730, 110), kRed);
    EXPECT_EQ(Pixel(729, 110), ColorShadow);
    // The player's row is marked; a destroyed participant's name is grey.
    EXPECT_EQ(Pixel(500, 160), ColorFrame);
    EXPECT_EQ(Pixel(730, 180), ColorGreyDark);  // participant 7: team 2's second row
    EXPECT_EQ(Pixel(730, 150), kRed);
    EXPECT_TRUE(Printed("[Красные]"));
}

TEST_F(Overlays, BaseTakenByTwoTeamsAtOnceShowsTwoRows) {
    AddBase(f.sim.map, 8, 8);
    CreateBaseCounters(f.sim);
    Base& base = f.sim.map.Bases[1];
    base.Present = {0, 1};
    base.TeamCounters = {0, 50, 25};
    DrawBaseCapture(f.sim, back, text);
    EXPECT_EQ(Pixel(621, 11), ColorText);   // row 1: half of the line
    EXPECT_EQ(Pixel(719, 11), ColorText);
    EXPECT_EQ(Pixel(721, 11), ColorShadow);
    EXPECT_EQ(Pixel(819, 26), ColorFrame);  // row 2 is 15 pixels lower
    EXPECT_EQ(Pixel(669, 26), ColorText);   // a quarter
    EXPECT_EQ(Pixel(671, 26), ColorShadow);
    EXPECT_EQ(Pixel(621, 41), kUntouched);
    EXPECT_TRUE(Printed("Команда Зелёные захватывает базу №1"));
    EXPECT_TRUE(Printed("Команда Красные захватывает базу №1"));

    std::fill(back.pixels.begin(), back.pixels.end(), ToPixel(kUntouched));
    base.Present = {0};  // nobody on the base: no line, whatever was taken
    DrawBaseCapture(f.sim, back, text);
    EXPECT_EQ(Pixel(621, 11), kUntouched);
}

TEST_F(Overlays, ResultsPanelIsBlueOnlyWhenThePlayersTeamWins) {
    struct Case {
        float greenScore, redScore;
        int16_t winner;
        Color fill, outline;
    };
    const Color blue = Rgb(0, 64, 128), blueFrame = Rgb(64, 128, 225);
    const Color red = Rgb(64, 0, 0), redFrame = Rgb(255, 0, 0);
    const Case cases[] = {
        {0, 0, 0, red, redFrame},     // no team scored: nobody won
        {10, 3, 1, blue, blueFrame},
        {3, 10, 2, red, redFrame},
        {7, 7, 1, blue, blueFrame},   // a tie goes to the first team
    };
    f.AddTank(1, 100, 100);
    f.AddTank(2, 300, 100);
    f.sim.battle.PlayerParticipant = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.greenScore << ":" << c.redScore);
        f.sim.battle.Teams[1].Score = c.greenScore;
        f.sim.battle.Teams[2].Score = c.redScore;
        EXPECT_EQ(WinningTeam(f.sim), c.winner);
        DrawResults(f.sim, back, text);
        EXPECT_EQ(Pixel(1000, 700), c.fill);
        EXPECT_EQ(Pixel(0, 400), c.outline);
        EXPECT_EQ(Pixel(1438, 843), c.outline);
    }
    EXPECT_EQ(Pixel(1439, 844), kUntouched);  // the "Меню" button below stays clear
}

TEST_F(Overlays, ResultsShowSevenFiguresAndAllyKillsInRed) {
    const int16_t p = f.AddTank(1, 100, 100);
    Participant& who = f.ParticipantOf(p);
    who.Kills = 2;
    who.TankDamage = 412.5f;
    who.ObjectDamage = 1000;
    who.DamageFromTanks = 90;
    who.AllyKills = 1;
    who.DistanceDriven = 2999;
    EXPECT_EQ(ParticipantFigures(who),
              (std::vector<std::string>{"Уничтожено танков: 2", "Урон танкам: 412.5", "Урон общий: 1000",
                                        "Урон от танков: 90", "Урон от объектов: 0", "Убито союзников: 1",
                                        "Пройденая дистанция: 2 км"}));
    DrawResults(f.sim, back, text);
    EXPECT_EQ(Pixel(275, 165), Rgb(255, 0, 0));    // the ally kills line
    EXPECT_EQ(Pixel(275, 150), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(315, 50), kGreen);             // the name in the team colour
}

TEST_F(Overlays, TankPanelBarFollowsTheHitPoints) {
    struct Case {
        int16_t hitPoints;
        int brightest, darkest;  // widths of the inner and the outer bar
    };
    const Case cases[] = {{100, 116, 120}, {50, 58, 60}, {0, 0, 0}, {-30, 0, 0}};  // below zero: no bar at all
    const int16_t p = f.AddTank(1, 100, 100);
    f.sim.battle.PlayerParticipant = p;
    auto count = [&](int y, Color c) {
        int n = 0;
        for (int x = 0; x < 140; ++x) n += Pixel(x, y) == c ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        std::fill(back.pixels.begin(), back.pixels.end(), ToPixel(kUntouched));
        f.TankOf(p).MaxHitPoints = 100;
        f.TankOf(p).HitPoints = c.hitPoints;
        DrawTankPanel(f.sim, back, text);
        EXPECT_EQ(Pixel(65, 895), Rgb(16, 16, 16));
        EXPECT_EQ(count(820, Rgb(0, 128, 0)), c.brightest);
        EXPECT_EQ(count(829, Rgb(0, 32, 0)), c.darkest);
    }
    EXPECT_TRUE(Printed("-30/100"));
    EXPECT_TRUE(Printed("Скорость: 0 км/ч"));
    EXPECT_TRUE(Printed("Бронебойные: " + std::to_string(f.TankOf(p).Ammo)));
}

TEST_F(Overlays, MinimapMarksFriendsAlwaysAndEnemiesWhileSpotted) {
    Surface picture;
    BuildMinimapPicture(f.sim.map, picture);
    ASSERT_EQ(picture.width, 300);
    const int16_t player = f.AddTank(1, 1250, 1250);  // the middle of the 100-cell map
    f.AddTank(1, 250, 250);
    const int16_t seen = f.AddTank(2, 2250, 250);
    const int16_t hidden = f.AddTank(2, 250, 2250);
    f.sim.battle.PlayerParticipant = player;
    f.TankOf(seen).SpottedCountdown = 100;
    f.TankOf(hidden).SpottedCountdown = 0;
    DrawMinimap(f.sim, picture, back, text);
    EXPECT_EQ(Pixel(1290, 750), Rgb(255, 255, 255));  // the player at 1140 + 300 x 1250 / 2500
    EXPECT_EQ(Pixel(1170, 630), kGreen);              // a friend, named above
    EXPECT_TRUE(Printed(f.TankOf(2).ShortName));
    EXPECT_EQ(Pixel(1407, 627), kRed);                // a fresh sighting: 8 x 8 around the mark
    EXPECT_EQ(Pixel(1414, 634), kRed);
    EXPECT_NE(Pixel(1170, 870), kRed);                // never seen: no mark
    EXPECT_EQ(Pixel(1139, 700), Rgb(24, 24, 24));     // the frames around it
    EXPECT_EQ(Pixel(1138, 700), Rgb(32, 32, 32));
    EXPECT_EQ(Pixel(1137, 700), Rgb(16, 16, 16));
    // The whole map fills the square: its inner grass from the corner, the far wall at the edge.
    EXPECT_EQ(Pixel(1141, 601), PreviewColor(4));
    EXPECT_EQ(Pixel(1439, 700), PreviewColor(1));
}

TEST(Minimap, EnemyMarkShrinksWithTheSighting) {
    struct Case {
        int16_t countdown;
        int side;
    };
    const Case cases[] = {{100, 8}, {99, 7}, {50, 4}, {13, 1}, {1, 1}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(MinimapEnemyMarkSize(c.countdown), c.side) << c.countdown;
}

}  // namespace
}  // namespace ironfield
