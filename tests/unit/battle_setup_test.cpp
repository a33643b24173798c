// Setting up a battle: the camera on the player's tank, the teams, the bots on their
// flags, what keeps a battle from starting, and the notice the battle screen opens for it.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_setup.h"
#include "battle_fixture.h"
#include "bots/waypoints.h"
#include "headless_game.h"
#include "shell/notice_panel.h"
#include "shell/screens.h"

namespace ironfield {
namespace {

// A 21-cell field with green flags on row 2 and red flags on row 18, and
// optionally one route point (which brings the bots).
struct SetupFixture : BattleFixture {
    // Flags and the route point are laid first, into the map and the bot state. The fresh
    // BattleState then drops the two teams BattleFixture made, so the teams and participants
    // checked later come from the start alone. Greens sit on row 2 at columns 2, 4, 6 and onward,
    // and reds on row 18 at the same columns.
    SetupFixture(int greens, int reds, bool routePoints) {
        for (int i = 0; i < greens; ++i) Flag(2 + 2 * i, 2, 1);
        for (int i = 0; i < reds; ++i) Flag(2 + 2 * i, 18, 2);
        if (routePoints) AddWaypoint(sim.bots, Log{}, 5, 5, 0, 0, 0, 1, 0);
        sim.battle = BattleState{};
        sim.map.ViewCellsX = 58;
        sim.map.ViewCellsY = 36;
    }
    // A flag needs both steps. Put makes the cell an object of the team's spawn kind and writes it
    // to the grid, and AddSpawnPoint lists it among the spawn points that the tests later index by
    // SpawnIndex.
    void Flag(int cx, int cy, int16_t team) {
        Put(cx, cy, team == 1 ? KindSpawnGreen : KindSpawnRed);
        AddSpawnPoint(sim.map, int16_t(cx), int16_t(cy), team);
    }
    // Starts as the menu would, with tank type 3 unless told otherwise and 20 ticks. A refusal is
    // appended to events.setup and makes this return false.
    bool Start(int16_t type = 3) {
        BattleChoice choice;
        choice.playerName = "Ёжик";
        choice.tankType = type;
        choice.tickRate = 20;
        return StartBattle(sim, choice, events);
    }
};

TEST(BattleSetup, CameraCentresOnTheTankInsideTheMap) {
    struct Case {
        int16_t mapIndex;
        float x, y, cameraX, cameraY;
    } cases[] = {
        {100, 100, 100, 0, 0},
        {100, 2490, 2490, 1050, 1600},
        {100, 1000, 1000, 280, 550},
        // The narrowest map (51 cells, 1275 pixels) is narrower than the view: it is
        // shown against the view's right edge.
        {50, 262, 262, -200, 0},
    };
    // Each case uses a fresh BattleSim with only the map size and the view set.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " on " << c.mapIndex);
        BattleSim sim;
        sim.map.MapWidth = sim.map.MapHeight = c.mapIndex;
        sim.map.ViewCellsX = 58;
        sim.map.ViewCellsY = 36;
        // On the 100 map the y values follow a view of 36 cells of 25 pixels. Centring at 1000
        // gives 1000 - 450 = 550, and the bottom limit is 2500 - 900 = 1600. A tank near the
        // top-left gives 0, never a negative camera.
        CentreCameraOn(sim, c.x, c.y);
        EXPECT_EQ(sim.map.CameraX, c.cameraX);
        EXPECT_EQ(sim.map.CameraY, c.cameraY);
    }
}

TEST(BattleSetup, OneGreenFlagAndNoRoutePointsMakeALoneBattle) {
    SetupFixture f(1, 0, false);
    ASSERT_TRUE(f.Start());
    EXPECT_TRUE(f.events.setup.empty());
    ASSERT_EQ(f.sim.battle.Teams.size(), 2u);
    EXPECT_EQ(f.sim.battle.Teams[1].Name, "Бывалые");
    EXPECT_EQ(f.sim.battle.Teams[1].Colour, Rgb(255, 255, 0));
    // Two participants: slot 0 and the player in slot 1. Without route points no bot is made.
    ASSERT_EQ(f.sim.battle.Participants.size(), 2u);
    const Participant& player = f.sim.battle.Participants[1];
    EXPECT_EQ(player.Name, "Ёжик");
    EXPECT_TRUE(player.IsPlayer);
    EXPECT_EQ(player.SpawnIndex, 1);
    EXPECT_TRUE(f.sim.map.SpawnPoints[1].Occupied);
    EXPECT_EQ(f.sim.battle.PlayerParticipant, 1);
    EXPECT_EQ(f.sim.battle.PlayerTank, 1);
    ASSERT_EQ(f.sim.tanks.Tanks.size(), 2u);
    const Tank& tank = f.sim.tanks.Tanks[1];
    EXPECT_EQ(tank.FullName, "Pz.KpfW.I Ausf.C") << "the type chosen in the menu";
    // The tank stands at the centre of its flag's cell (2, 2): 2 * 25 + 12 = 62 on both axes.
    EXPECT_EQ(tank.X, 2 * 25 + 12);
    EXPECT_EQ(tank.Y, 2 * 25 + 12);
    EXPECT_EQ(tank.HullAngle, 0.0f);
    EXPECT_EQ(f.sim.bots.CurrentRoute, 1);
}

TEST(BattleSetup, RoutePointsBringNineBotsOnTheirFlags) {
    // Five flags a side and a route point give eleven participants: slot 0, the player in slot 1
    // on team 1, and nine bots in slots 2 to 10. Slots 2 to 5 take the other four green flags and
    // slots 6 to 10 the five red ones. The base added here must come out with a zero counter for
    // slot 0 and for each team.
    SetupFixture f(5, 5, true);
    f.Put(10, 10, KindBase);
    AddBase(f.sim.map, 10, 10);
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.sim.battle.Teams.size(), 3u);
    EXPECT_EQ(f.sim.battle.Teams[2].Name, "Раки");
    EXPECT_EQ(f.sim.battle.Teams[2].Colour, Rgb(192, 0, 0));
    ASSERT_EQ(f.sim.battle.Participants.size(), 11u);
    ASSERT_EQ(f.sim.tanks.Tanks.size(), 11u);
    std::set<int32_t> spawns;
    for (int16_t i = 2; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const Participant& bot = f.sim.battle.Participants[size_t(i)];
        // Bots are numbered from 1, so participant slot 2 is "Bot #1".
        EXPECT_EQ(bot.Name, "Bot #" + std::to_string(i - 1));
        EXPECT_TRUE(bot.IsBot);
        const int16_t team = i <= 5 ? 1 : 2;
        EXPECT_EQ(bot.Team, team);
        const SpawnPoint& flag = f.sim.map.SpawnPoints[size_t(bot.SpawnIndex)];
        EXPECT_EQ(flag.Team, team);
        EXPECT_TRUE(flag.Occupied);
        spawns.insert(bot.SpawnIndex);
        const Tank& tank = f.sim.tanks.Tanks[size_t(bot.TankIndex)];
        EXPECT_EQ(tank.X, flag.CellX * 25 + 12);
        EXPECT_EQ(tank.Y, flag.CellY * 25 + 12);
        EXPECT_EQ(tank.HullAngle, team == 1 ? 0.0f : 3.14159f);
        EXPECT_EQ(tank.BotState, 1);
        EXPECT_NE(tank.IsBot, 0);
        EXPECT_EQ(tank.Team, team);
    }
    EXPECT_EQ(spawns.size(), 9u) << "every bot on a flag of its own";
    EXPECT_EQ(f.sim.map.Bases[1].TeamCounters, (std::vector<int16_t>{0, 0, 0}));
}

using Problem = SetupProblem::Kind;

// Team 1 needs a green flag for the player and for each of its four bots, and team 2 a red flag
// for each of its five bots, so four flags of either colour are one short. A refusal reports
// exactly one problem with an empty detail and leaves only slot 0 in the tank and participant
// lists.
TEST(BattleSetup, EachRefusalIsToldAndCreatesNoTanks) {
    struct Case {
        const char* name;
        int greens, reds;
        bool routePoints;
        Problem problem;
    } cases[] = {
        {"no green flag", 0, 5, true, Problem::NoPlayerFlag},
        {"no green flag and no bots", 0, 0, false, Problem::NoPlayerFlag},
        {"four green flags for five of team 1", 4, 5, true, Problem::FlagsTaken},
        {"four red flags for five bots", 5, 4, true, Problem::FlagsTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupFixture f(c.greens, c.reds, c.routePoints);
        EXPECT_FALSE(f.Start());
        EXPECT_EQ(f.events.setup, (std::vector<SetupProblem>{{c.problem, ""}}));
        EXPECT_EQ(f.sim.tanks.Tanks.size(), 1u);
        EXPECT_EQ(f.sim.battle.Participants.size(), 1u);
    }
}

TEST(BattleSetup, TestBattleOfTheEditor) {
    // The editor's test battle needs one green and one red flag. Even with a route point present
    // it makes only the player and a single bot, three tank slots in all, instead of nine bots.
    SetupFixture f(1, 1, true);
    ASSERT_TRUE(StartTestBattle(f.sim, 20, f.events));
    ASSERT_EQ(f.sim.battle.Teams.size(), 3u);
    EXPECT_EQ(f.sim.battle.Teams[1].Name, "Burrowfox");
    EXPECT_EQ(f.sim.battle.Teams[1].Score, 1000);
    EXPECT_EQ(f.sim.battle.Teams[2].Name, "ForeverBot");
    EXPECT_EQ(f.sim.battle.Teams[2].Score, 1000);
    ASSERT_EQ(f.sim.tanks.Tanks.size(), 3u);
    EXPECT_EQ(f.sim.battle.Participants[1].Name, "Player");
    EXPECT_EQ(f.sim.tanks.Tanks[1].FullName, "КВ-1");
    EXPECT_EQ(f.sim.battle.Participants[2].Name, "Bot");
    EXPECT_EQ(f.sim.tanks.Tanks[2].FullName, "Т-54");
    EXPECT_EQ(f.sim.tanks.Tanks[2].HullAngle, 3.14159f);
    EXPECT_EQ(f.sim.tanks.Tanks[2].BotState, 0) << "the test bot stands still";
    EXPECT_EQ(f.sim.mode, BattleMode::TestBattle);
}

TEST(BattleSetup, TestBattleRefusalsAreToldToo) {
    struct Case {
        int greens, reds;
        Problem problem;
    } cases[] = {
        {0, 1, Problem::NoPlayerFlag},
        {1, 0, Problem::FlagsTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.greens);
        // A missing green flag is NoPlayerFlag. A missing red flag for the test bot is reported as
        // FlagsTaken, just as for the bots of a full battle.
        SetupFixture f(c.greens, c.reds, true);
        EXPECT_FALSE(StartTestBattle(f.sim, 20, f.events));
        EXPECT_EQ(f.events.setup, (std::vector<SetupProblem>{{c.problem, ""}}));
        EXPECT_EQ(f.sim.tanks.Tanks.size(), 1u);
    }
}

// The battle screen's own notices, before any tank is set up.
class BattleScreenNotices : public HeadlessGameTest {
protected:
    // Map name slot 0 stays blank. An empty name cuts the list down to that slot alone, which the
    // battle screen treats as no map chosen.
    void Build(const std::string& mapName) {
        game.maps.MapNames = {"", mapName};
        if (mapName.empty()) game.maps.MapNames.resize(1);
        BuildBattleScreen(game);
    }
    // A walled field of 21 cells a side with `greens` green flags, as the map file
    // holds it, and its route-point file: `routePoints` points on route 1.
    void WriteField(const std::string& name, int greens = 1, int routePoints = 0) {
        // The map file is the grid itself, one kind byte per cell, row by row, 21 bytes a row:
        // walls on the border, grass inside, and greens on row 5 from column 5, on every second
        // column.
        std::vector<uint8_t> grid(21 * 21, KindGrass);
        for (int y = 0; y <= 20; ++y)
            for (int x = 0; x <= 20; ++x)
                if (x == 0 || y == 0 || x == 20 || y == 20) grid[size_t(y * 21 + x)] = KindWall;
        for (int i = 0; i < greens; ++i) grid[size_t(5 * 21 + 5 + 2 * i)] = KindSpawnGreen;
        WriteBytes(folder.path() / "maps" / (name + ".wrp"), grid);
        BotState bots;
        // With no route points this saves an empty point file, which the lone-battle test shows
        // makes a battle without bots.
        for (int i = 0; i < routePoints; ++i) AddWaypoint(bots, Log{}, 10, 10, 0, 0, 0, 1, 0);
        ASSERT_TRUE(SaveWaypoints(bots, Log{}, folder.path() / "maps", name));
    }
};

// No map, one that will not load, and one without flags for its tanks: no tank is
// placed and "Ok" leads back to the map selection.
TEST_F(BattleScreenNotices, MapsABattleCannotStartOnLeadBackToTheMapSelection) {
    // An empty .wrp file is the map that fails to load.
    WriteText(folder.path() / "maps" / "broken.wrp", "");
    WriteField("flagless", 0);
    WriteField("crowded", 1, 1);  // route points bring nine bots, for whom flags are missing
    const char* load = "Ошибка загрузки карты";
    const char* spawn = "Ошибка тестирования карты";
    struct Case {
        const char* map;  // "" for an empty map list
        const char* title;
        const char* line1;
        const char* line2;
    } cases[] = {
        {"", load, "Не выбрана карта для боя.", "Выберите карту и начните бой."},
        {"broken", load, "Карта [broken] не загружена.", "Смотрите содержимое файла log.txt в папке игры."},
        {"flagless", spawn, "Не указан спаун игрока.", "Установите хотя бы один зеленый флажок точки спауна в редакторе."},
        {"crowded", spawn, "Все точки спауна были заняты.", "Добавьие точки спауна в редакторе."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        // The notice is reset in each case so that an earlier case's notice cannot pass the check.
        game.notice = NoticePanel{};
        Build(c.map);
        ASSERT_TRUE(game.notice.NoticeOpen);
        // The screen given as the notice's last field is where "Ok" leads, and the single tank
        // slot shows that no tank was placed.
        EXPECT_EQ(game.notice.shown, (Notice{c.title, {c.line1, c.line2}, true, ScreenMapSelection}));
        EXPECT_EQ(game.sim.tanks.Tanks.size(), 1u);
    }
}

// A route-point file that is missing or cannot be read is a failed load: logged,
// told, and the battle goes on without bots.
TEST_F(BattleScreenNotices, RoutePointsThatWillNotLoadLeaveThePlayerInTheBattle) {
    WriteField("short");
    // Overwriting the saved point file with five bytes of text leaves a file that cannot be read
    // as route points.
    WriteText(folder.path() / "maps" / "short.wpb", "short");
    WriteField("missing");
    // Removing the file that WriteField saved leaves the map with no point file at all.
    std::filesystem::remove(folder.path() / "maps" / "missing.wpb");
    for (const std::string name : {"short", "missing"}) {
        SCOPED_TRACE(name);
        game.notice = NoticePanel{};
        Build(name);
        ASSERT_TRUE(game.notice.NoticeOpen);
        // Unlike the map notices, this one names no screen to lead to.
        EXPECT_EQ(game.notice.shown, (Notice{"Ошибка загрузки точек ботов",
                                             {"Точки ботов карты [" + name + "] не загружены.",
                                              "Смотрите содержимое файла log.txt в папке игры."},
                                             true}));
        EXPECT_NE(ReadText(folder.path() / "log.txt").find("EXCEPTION! Ошибка загрузки точек ботов [" + name + "] #"),
                  std::string::npos);
        EXPECT_EQ(game.sim.tanks.Tanks.size(), 2u) << "the battle goes on without bots";
        // The screen is set to the battle by hand before the click, so the check afterwards shows
        // that closing the notice keeps it there.
        game.ScreenState = ScreenBattle;
        game.input.MouseX = 950;  // "Ok"
        game.input.MouseY = 515;
        NoticeReleaseCheck(game);
        EXPECT_FALSE(game.notice.NoticeOpen);
        EXPECT_EQ(game.ScreenState, ScreenBattle);
    }
}

// An empty route-point file (saved with no points) makes a battle without bots, and no notice.
TEST_F(BattleScreenNotices, AnEmptyRoutePointFileMakesALoneBattle) {
    // WriteField with no route points saves an empty point file.
    WriteField("lone");
    Build("lone");
    EXPECT_FALSE(game.notice.NoticeOpen);
    EXPECT_EQ(game.sim.tanks.Tanks.size(), 2u);
}

// The largest map with a flag on every cell inside its border, the red ones last: the
// flags drawn lie far past what a 16-bit index holds, and every tank stands on its own.
TEST(BattleSetup, AMapOfFlagsPlacesEveryTankOnAFlagOfItsSide) {
    BattleSim sim;
    sim.random.FixSeed(3);
    const int16_t n = kMaxMapIndex;
    std::vector<uint8_t> grid(size_t(n + 1) * size_t(n + 1), KindWall);
    // Inside the wall, rows 1 to n - 2 are green and only row n - 1 is red, which gives more than
    // 60000 flags. The red bots' flags are the ones expected to lie past index 32767.
    for (int y = 1; y < n; ++y)
        for (int x = 1; x < n; ++x) grid[size_t(y) * size_t(n + 1) + size_t(x)] = y < n - 1 ? KindSpawnGreen : KindSpawnRed;
    MapFromGrid(sim.map, sim.random, ClockReading{}, Log{}, n, grid);
    ASSERT_GT(sim.map.SpawnPoints.size(), 60000u);
    AddWaypoint(sim.bots, Log{}, 5, 5, 0, 0, 0, 1, 0);
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    BattleEvents events;
    // Tank type 1 and 20 ticks. The one route point brings nine bots, so ten participants take
    // flags.
    ASSERT_TRUE(StartBattle(sim, BattleChoice{"Ёжик", 1, 20}, events));
    ASSERT_EQ(sim.battle.Participants.size(), 11u);
    std::set<int32_t> spawns;
    for (size_t i = 1; i < sim.battle.Participants.size(); ++i) {
        const Participant& p = sim.battle.Participants[i];
        ASSERT_GE(p.SpawnIndex, 1);
        ASSERT_LT(size_t(p.SpawnIndex), sim.map.SpawnPoints.size());
        const SpawnPoint& flag = sim.map.SpawnPoints[size_t(p.SpawnIndex)];
        EXPECT_EQ(flag.Team, p.Team);
        EXPECT_TRUE(flag.Occupied);
        const Tank& tank = sim.tanks.Tanks[size_t(p.TankIndex)];
        EXPECT_EQ(tank.X, flag.CellX * 25 + 12);
        EXPECT_EQ(tank.Y, flag.CellY * 25 + 12);
        spawns.insert(p.SpawnIndex);
    }
    // Ten distinct flags, one for each participant after slot 0: no two tanks share a flag.
    EXPECT_EQ(spawns.size(), 10u);
    EXPECT_GT(*spawns.rbegin(), 32767) << "the draw reached the flags past a 16-bit index";
}

}  // namespace
}  // namespace ironfield
