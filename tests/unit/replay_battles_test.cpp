#include <gtest/gtest.h>

#include "battle/battle_hash.h"
#include "bots/waypoints.h"
#include "headless_game.h"
#include "platform/script.h"
#include "replay/recording_file.h"
#include "replay/replay_report.h"
#include "replay/replay_run.h"
#include "shell/pacing.h"
#include "shell/screen_loop.h"
#include "shell/screen_table.h"
#include "shell/state_file.h"
#include "world/map_kinds.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

struct BattleCase {
    int16_t n;        // highest cell index: 60 or 250
    bool bots;        // route points give the player nine bots; without, the player is alone
    int16_t tank;     // 1 kv-1 (armour-piercing), 4 isu-152 (high-explosive)
    bool arcade;
};

// Five flags a side facing each other across a row of barrels and brick, so that the
// player's shells hit objects and, with bots, tanks; a base in the middle.
std::vector<uint8_t> FrontLineGrid(int16_t n) {
    const size_t side = size_t(n + 1);
    std::vector<uint8_t> grid(side * side, KindGrass);
    for (size_t y = 0; y < side; ++y)
        for (size_t x = 0; x < side; ++x)
            if (x == 0 || y == 0 || x == side - 1 || y == side - 1) grid[y * side + x] = KindWall;
    for (size_t i = 0; i < 5; ++i) {
        const size_t x = 10 + 3 * i;
        grid[5 * side + x] = KindSpawnGreen;
        grid[9 * side + x] = KindBarrels;
        grid[9 * side + x + 1] = KindBrick;
        grid[14 * side + x] = KindSpawnRed;
    }
    grid[size_t(n / 2) * side + size_t(n / 2)] = KindBase;
    return grid;
}

// Drives and shoots after the countdown, then leaves with Escape. Alone on the map
// the player's team is the last one at once: that battle ends on the results screen.
const char* const kPlayerScript =
    "wait 640\n"
    "key 32\nwait 40\n"
    "keydown 87\nwait 30\nkey 32\nwait 30\nkeyup 87\n"
    "keydown 68\nmove 1439 450\nwait 20\nkeyup 68\nmove 700 450\n"
    "keydown 37\nwait 15\nkeyup 37\nkey 32\nwait 40\n"
    "keydown 83\nwait 25\nkeyup 83\nkey 84 20\nkey 32\nwait 60\n"
    "keydown 39\nwait 15\nkeyup 39\nkey 32\nwait 700\n"
    "key 27\nwait 5\n";

class LiveBattle : public HeadlessGameTest {
protected:
    // The real battle screen, from its builder to its last frame, as the player plays it.
    void PlayLiveBattle(const BattleCase& c) {
        const std::filesystem::path maps = folder.path() / "maps";
        WriteBytes(maps / "front.wrp", FrontLineGrid(c.n));
        // Without route points the file is saved empty: a battle without bots.
        BotState routes;
        if (c.bots)
            for (int16_t i = 0; i < 5; ++i) AddWaypoint(routes, game.log, int16_t(10 + 3 * i), 20, 0, 0, 0, 1, 0);
        ASSERT_TRUE(SaveWaypoints(routes, game.log, maps, "front"));
        game.maps.MapNames = {"", "front"};
        game.maps.SelectedMap = 1;
        game.options.PlayerName = "Тестер";
        game.options.Arcade = c.arcade;
        game.options.Use_Sound = true;
        game.catalogue.SelectedTankType = c.tank;
        game.sim.random.FixSeed(99);
        std::string error;
        platform.AttachScript(ScriptRunner::Parse(kPlayerScript, "player", error));
        ASSERT_TRUE(error.empty()) << error;
        StartPacing(game.pacing, int32_t(platform.Now()));
        game.ScreenState = ScreenBattle;
        RunScreen(game, *CurrentRow(game));
    }
};

class ReplayBattles : public LiveBattle, public testing::WithParamInterface<BattleCase> {};

TEST_P(ReplayBattles, TheReplayEndsInTheLiveBattlesState) {
    const BattleCase c = GetParam();
    PlayLiveBattle(c);
    EXPECT_EQ(game.ScreenState, c.bots ? ScreenMainMenu : ScreenResults);
    const uint64_t live = BattleHash(game.sim);
    EXPECT_NE(StateJson(game).find("\"hash\": \"" + HashText(live) + "\""), std::string::npos);
    ASSERT_EQ(game.sim.tanks.Tanks.size(), c.bots ? 11u : 2u);
    // The battle was a real one: the player shot and hit something.
    bool hit = false;
    for (const MapObject& o : game.sim.map.MapObjects) hit = hit || o.HitPoints < o.MaxHitPoints;
    EXPECT_TRUE(hit);

    Recording recording;
    std::string problem;
    ASSERT_TRUE(ReadRecordingFile(folder.path() / "replays" / "last.irr", recording, problem)) << problem;
    EXPECT_EQ(recording.ending.hash, live);
    EXPECT_EQ(recording.ending.ticks, game.sim.flow.WorldTicks);

    BattleSim replayed;
    const BattleEnding ending = ReplayBattle(replayed, recording, Log{});
    EXPECT_EQ(HashText(ending.hash), HashText(live));
    EXPECT_EQ(ending.frames, recording.ending.frames);
    EXPECT_EQ(ending.winner, recording.ending.winner);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplayBattles,
                         testing::Values(BattleCase{60, true, 1, false}, BattleCase{60, true, 4, true},
                                         BattleCase{60, false, 4, false}, BattleCase{250, true, 1, true},
                                         BattleCase{250, false, 1, false}, BattleCase{250, true, 4, false}),
                         [](const testing::TestParamInfo<BattleCase>& test) {
                             const BattleCase& c = test.param;
                             return "Map" + std::to_string(c.n + 1) + (c.bots ? "TenTanks" : "OneTank") +
                                    (c.tank == 4 ? "HighExplosive" : "ArmourPiercing") + (c.arcade ? "Arcade" : "");
                         });

// A battle is won only once it is decided: one left while both sides still fought
// names no winner, whatever the scores; one decided names the best scorer.
TEST(BattleEnding, OnlyADecidedBattleHasAWinner) {
    struct Case {
        bool decided;
        float score1, score2;
        int16_t winner;
        const char* says;
    };
    for (const Case& c : {Case{false, 0, 3, 0, "победитель=нет"}, Case{false, 5, 0, 0, "победитель=нет"},
                          Case{true, 0, 3, 2, "победитель=Раки"}, Case{true, 0, 0, 0, "победитель=нет"}}) {
        BattleSim sim;
        sim.battle.Teams.resize(3);
        sim.battle.Teams[1] = {"Бывалые", 0, c.score1, 0};
        sim.battle.Teams[2] = {"Раки", 0, c.score2, 0};
        sim.flow.EndCountdownActive = c.decided;
        const BattleEnding ending = EndingOf(sim, 10);
        EXPECT_EQ(ending.winner, c.winner) << c.decided << " " << c.score1 << " " << c.score2;
        EXPECT_NE(EndingLine(ending, sim).find(c.says), std::string::npos) << EndingLine(ending, sim);
    }
}

// The battle screen playing a recording back, on a game of its own.
class ReplayScreen : public LiveBattle {
protected:
    void Watch(const std::string& script) {
        PlayLiveBattle(BattleCase{60, false, 1, false});
        std::string problem, error;
        Recording recording;
        ASSERT_TRUE(ReadRecordingFile(folder.path() / "replays" / "last.irr", recording, problem)) << problem;
        recorded = recording.ending;
        viewer.dir = folder.path();
        viewer.replay = std::move(recording);
        viewerPlatform.AttachScript(ScriptRunner::Parse(script, "viewer", error));
        StartPacing(viewer.pacing, int32_t(viewerPlatform.Now()));
        viewer.ScreenState = ScreenBattle;
        RunScreen(viewer, *CurrentRow(viewer));
    }

    HeadlessPlatform viewerPlatform;
    Game viewer{viewerPlatform};
    BattleEnding recorded;
};

TEST_F(ReplayScreen, PlaysTheWholeBattleAtItsPaceAndShowsItsResults) {
    Watch("wait 3000\n");
    EXPECT_EQ(viewer.ScreenState, ScreenResults);
    EXPECT_EQ(HashText(BattleHash(viewer.sim)), HashText(recorded.hash));
    EXPECT_FALSE(viewer.replay.has_value());  // the next battle from the menu is a live one
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "replays" / "previous.irr"));  // and nothing was recorded
}

TEST_F(ReplayScreen, TheMinimapShowsTheMapAsInTheLiveBattle) {
    Watch("wait 20\nkey 27\nwait 2\n");
    ASSERT_EQ(viewer.view.Minimap.width, 300);
    EXPECT_EQ(viewer.view.Minimap.pixels, game.view.Minimap.pixels);
    // The minimap's grass, where the flags' row of the map lies; no black box.
    EXPECT_EQ(viewerPlatform.lastShown.At(1140 + 150, 600 + 60), game.view.Minimap.At(150, 60));
    EXPECT_NE(viewerPlatform.lastShown.At(1140 + 150, 600 + 60), 0u);
}

TEST_F(ReplayScreen, PauseHoldsThePlaybackAndEscapeLeavesForTheMenu) {
    // Paused at once, the ten-second countdown is still on after twenty seconds. The
    // viewer pauses as a battle does: Escape acts once the pause is over.
    Watch("key 19\nwait 1200\nkey 19\nwait 2\nkey 27\nwait 2\n");
    EXPECT_EQ(viewer.ScreenState, ScreenMainMenu);
    EXPECT_TRUE(viewer.sim.flow.CountdownActive);
}

// The second battle starts where the first left the game: what the rules kept of the
// first must not reach it, or its replay would start differently.
TEST_F(HeadlessGameTest, EachBattleKeepsTheOneBeforeAsThePreviousRecordingAndBothReplay) {
    WriteBytes(folder.path() / "maps" / "front.wrp", FrontLineGrid(60));
    ASSERT_TRUE(SaveWaypoints(BotState{}, game.log, folder.path() / "maps", "front"));
    game.maps.MapNames = {"", "front"};
    game.maps.SelectedMap = 1;
    std::string error;
    // Escape once the countdown is over; the second battle runs until the window closes.
    platform.AttachScript(ScriptRunner::Parse("move 1439 899\nwait 650\nkeydown 87\nkey 27\nwait 900\n", "s", error));
    const std::filesystem::path replays = folder.path() / "replays";
    for (int battle = 0; battle < 2; ++battle) {
        game.ScreenState = ScreenBattle;
        RunScreen(game, *CurrentRow(game));
    }
    Recording last, previous;
    std::string problem;
    ASSERT_TRUE(ReadRecordingFile(replays / "last.irr", last, problem)) << problem;
    ASSERT_TRUE(ReadRecordingFile(replays / "previous.irr", previous, problem)) << problem;
    EXPECT_LT(previous.frames.size(), last.frames.size());
    for (const Recording* r : {&previous, &last}) {
        BattleSim replayed;
        EXPECT_EQ(HashText(ReplayBattle(replayed, *r, Log{}).hash), HashText(r->ending.hash));
    }
}

}  // namespace
}  // namespace ironfield
