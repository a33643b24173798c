// Battles to their end: decided by holding a base, then the closing countdown and
// the results screen; and a pause that stops the clock of it all.
#include <nlohmann/json.hpp>

#include <vector>

#include "bots/waypoints.h"
#include "e2e_support.h"

namespace ironfield {
namespace {

using json = nlohmann::json;

constexpr int kSide = 81;  // cells a side

void Ring(std::string& bytes, int x1, int y1, int x2, int y2, char kind) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (x == x1 || y == y1 || x == x2 || y == y2) bytes[size_t(y * kSide + x)] = kind;
}

// Two walled yards far apart on dirt: the green flags round a base in one, the red
// flags in the other, so nobody ever sees an enemy and the green team takes the base.
std::string TwoYards() {
    std::string bytes(size_t(kSide * kSide), char(5));
    Ring(bytes, 0, 0, kSide - 1, kSide - 1, char(1));
    Ring(bytes, 2, 2, 16, 16, char(1));
    Ring(bytes, 62, 62, 78, 78, char(1));
    for (int i = 0; i < 5; ++i) {
        bytes[size_t(5 * kSide + 5 + 2 * i)] = char(12);
        bytes[size_t(70 * kSide + 66 + 2 * i)] = char(13);
    }
    bytes[size_t(10 * kSide + 9)] = char(16);
    return bytes;
}

// The map makes a battle of two teams only with route points: a short route in the red yard.
void RedYardRoute(const std::filesystem::path& maps) {
    BotState bots;
    for (int x : {65, 70, 75}) AddWaypoint(bots, Log{}, int16_t(x), 74, 0, 0, 0, 1, 0);
    ASSERT_TRUE(SaveWaypoints(bots, Log{}, maps, "yards"));
}

// "s7.json"; appended rather than prefixed: GCC 12 warns falsely about "s" + std::string.
std::string StateFile(int i) {
    std::string name = "s";
    name += std::to_string(i);
    name += ".json";
    return name;
}

TEST_F(GameRun, BattleDecidedByHoldingABaseEndsInTheResults) {
    Write(dir / "maps" / "yards.wrp", TwoYards());
    RedYardRoute(dir / "maps");
    Write(dir / "options.set", "PlayerName=Ёж\r\nUse_Sound=False\r\nDebugMode=False\r\n");
    std::string script = std::string(kPastLoading) + kIntoBattle;
    // About two seconds a state, until well past the 10 + 21 + 15 seconds the battle needs.
    const int states = 40;
    for (int i = 0; i < states; ++i) {
        script += "wait 100\nstate ";
        script += StateFile(i);
        script += "\n";
    }
    script += "shot results.png\nclick 700 870\nwait 5\nstate menu.json\nclose\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");

    float lastScore = 0;
    std::vector<float> rising;  // the green team's scores while the base is being taken
    int decided = -1, results = -1;
    for (int i = 0; i < states; ++i) {
        const json s = json::parse(Read(dir / StateFile(i)));
        SCOPED_TRACE(s.dump().substr(0, 400));
        if (s["screen"] == 10) {
            if (results < 0) results = i;
            continue;
        }
        ASSERT_EQ(s["screen"], 9);
        ASSERT_EQ(s["teams"].size(), 2u);
        const float score = s["teams"][0]["score"];
        EXPECT_GE(score, lastScore);
        EXPECT_EQ(s["teams"][1]["score"], 0);
        if (score > lastScore && score < 100) rising.push_back(score);
        lastScore = score;
        if (!s["end_countdown"].is_null() && decided < 0) {
            decided = i;
            EXPECT_EQ(score, 100) << "five tanks on the base: twenty seconds to the full count";
            EXPECT_GE(s["end_countdown"].get<int>(), 10);
        }
        if (decided >= 0) {
            EXPECT_LE(s["end_countdown"].get<int>(), 15);
        }
    }
    EXPECT_GE(rising.size(), 5u) << "the score rises with each second on the base";
    ASSERT_GE(decided, 0);
    ASSERT_GT(results, decided);
    EXPECT_LE(results - decided, 9) << "15 seconds of closing countdown, then the results";

    // The player's team won: the blue panel, and "Меню" below it.
    Surface shot = Shot("results.png");
    EXPECT_EQ(At(shot, 1300, 500), Rgb(0, 64, 128));
    EXPECT_EQ(At(shot, 0, 400), Rgb(64, 128, 225));
    EXPECT_EQ(json::parse(Read(dir / "menu.json"))["screen"], 1);
}

// A lone team's battle is decided at its first tick; the closing countdown then runs
// on the game clock, which a pause stops.
TEST_F(GameRun, PauseStopsTicksAndTheClosingCountdown) {
    std::string bytes(size_t(kSide * kSide), char(5));
    Ring(bytes, 0, 0, kSide - 1, kSide - 1, char(1));
    bytes[size_t(10 * kSide + 40)] = char(12);
    Write(dir / "maps" / "lone.wrp", bytes);
    Write(dir / "maps" / "lone.wpb", NoRoutePoints());
    Write(dir / "options.set", "Use_Sound=False\r\nDebugMode=False\r\n");
    const std::string script = std::string(kPastLoading) + kIntoBattle +
                               "wait 600\nstate running.json\nshot running.png\n"
                               "keydown 19\nwait 1\nstate paused.json\nkeyup 19\nwait 300\nstate still.json\n"
                               "shot paused.png\n"
                               "key 19\nwait 1\nstate resumed.json\n"
                               "focus off\nwait 1\nstate unfocused.json\nwait 100\nstate away.json\n"
                               "focus on\nwait 50\nstate refocused.json\n"
                               "close\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    const json running = json::parse(Read(dir / "running.json"));
    const json paused = json::parse(Read(dir / "paused.json"));
    const json still = json::parse(Read(dir / "still.json"));
    const json resumed = json::parse(Read(dir / "resumed.json"));
    const json unfocused = json::parse(Read(dir / "unfocused.json"));
    const json away = json::parse(Read(dir / "away.json"));
    const json refocused = json::parse(Read(dir / "refocused.json"));
    ASSERT_FALSE(running["end_countdown"].is_null()) << running.dump();
    EXPECT_FALSE(running["paused"].get<bool>());
    EXPECT_TRUE(paused["paused"].get<bool>());
    EXPECT_TRUE(still["paused"].get<bool>());
    EXPECT_EQ(still["world_ticks"], paused["world_ticks"]) << "no tick while paused";
    EXPECT_EQ(still["end_countdown"], paused["end_countdown"]);
    // Thirty virtual seconds passed while paused: a running clock would have ended the battle.
    EXPECT_FALSE(resumed["paused"].get<bool>());
    EXPECT_EQ(resumed["screen"], 9);
    EXPECT_GE(resumed["end_countdown"].get<int>(), still["end_countdown"].get<int>() - 1);
    EXPECT_TRUE(unfocused["paused"].get<bool>());
    EXPECT_TRUE(away["paused"].get<bool>());
    EXPECT_EQ(away["world_ticks"], unfocused["world_ticks"]);
    EXPECT_EQ(away["end_countdown"], unfocused["end_countdown"]);
    EXPECT_FALSE(refocused["paused"].get<bool>());
    EXPECT_GT(refocused["world_ticks"].get<int>(), away["world_ticks"].get<int>());
    EXPECT_EQ(refocused["screen"], 9);

    // "Пауза" over the frame, dimmed to half: the tank has not moved, so the ground is
    // where it was in play.
    const Color played = At(Shot("running.png"), 300, 300), dimmed = At(Shot("paused.png"), 300, 300);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int((dimmed >> shift) & 0xFF), int((played >> shift) & 0xFF) / 2, 2);
}

}  // namespace
}  // namespace ironfield
