// The game as a new player meets it: a game folder exactly as the build makes it, the
// first battle on each shipped map through the menus, typing and tapping keys faster
// than the game's ticks, and a second build over a folder the player has changed.
#include <nlohmann/json.hpp>

#include "e2e_support.h"

namespace ironfield {
namespace {

using json = nlohmann::json;

class FirstRun : public GameRun {
protected:
    // Runs the build's generator over the game folder, as `make` does.
    int Generate(const std::string& output = "generate.txt") {
        const std::string command = std::string(IRONFIELD_BUILD_DIR) + "/make_assets '" + dir.string() + "' > '" +
                                    (dir / output).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    json State(const std::string& name) { return json::parse(Read(dir / name)); }
};

// The pure cyan of route-point boxes, drawn only in debug mode.
int CyanPixels(const Surface& shot) {
    int count = 0;
    for (uint32_t p : shot.pixels) count += (p & 0xFFFFFF) == 0x00FFFF;
    return count;
}

TEST_F(FirstRun, EveryShippedMapStartsFacingTheEnemyWithAFairTankAndAFollowingView) {
    ASSERT_EQ(Generate(), 0) << Read(dir / "generate.txt");
    std::string script = kPastLoading;
    for (int map = 0; map < 3; ++map) {
        const std::string m = std::to_string(map);
        script += "click 600 370\nwait 3\nclick 600 820\nwait 3\n";  // "Одиночная игра", the tank's "В бой!"
        if (map > 0) script += "click 940 720\nwait 2\n";            // ">": the next map
        script += "click 700 720\nwait 30\nstate start" + m + ".json\nshot start" + m + ".png\n" +
                  "wait 620\n" +
                  "keydown 87\nwait 2\nstate go" + m + ".json\nwait 100\nstate w2" + m + ".json\n" +
                  "wait 400\nstate w10" + m + ".json\nkeyup 87\nwait 2\n" +
                  "shot panel" + m + ".png\n" +
                  // V pressed and let go within one frame: the tank panel goes all the same.
                  "keydown 86\nkeyup 86\nwait 3\nshot nopanel" + m + ".png\nkey 27\nwait 3\n";
    }
    script += "close\n";
    // A fixed seed: where the bots drive, and whether one crosses the player's way, repeats.
    ASSERT_EQ(Run(script, "", "--seed 1"), 0) << Read(dir / "stderr.txt");

    std::set<std::string> maps;
    for (int map = 0; map < 3; ++map) {
        const std::string m = std::to_string(map);
        const json start = State("start" + m + ".json");
        const std::string name = start["map"]["name"];
        maps.insert(name);
        ASSERT_EQ(start["screen"], 9) << name;
        EXPECT_TRUE(start["notice"].is_null()) << name;
        ASSERT_EQ(start["tanks"].size(), 10u) << name;
        const json& player = start["tanks"][0];
        // A fair tank: its own hit points and shells, not debug mode's 9999.
        EXPECT_EQ(player["hit_points"], player["max_hit_points"]) << name;
        EXPECT_LT(player["max_hit_points"].get<int>(), 9999) << name;
        EXPECT_LT(player["ammo"].get<int>(), 9999) << name;
        // Facing down the map, where every enemy stands.
        EXPECT_EQ(player["hull_angle"], 0) << name;
        for (const json& t : start["tanks"]) {
            if (t["team"] == 2) {
                EXPECT_GT(t["y"].get<float>(), player["y"].get<float>() + 25 * 20) << name;
            }
        }
        EXPECT_EQ(CyanPixels(Shot("start" + m + ".png")), 0) << name << ": no route-point boxes";


        // W drives the tank toward the enemy; past the top half screen the view follows it.
        const json go = State("go" + m + ".json");
        const json w2 = State("w2" + m + ".json");
        const json w10 = State("w10" + m + ".json");
        const float y0 = go["tanks"][0]["y"], y2 = w2["tanks"][0]["y"], y10 = w10["tanks"][0]["y"];
        EXPECT_GT(y2, y0 + 25) << name << ": W drives the tank down the map";
        EXPECT_EQ(w10["tanks"][0]["x"], player["x"]) << name;
        EXPECT_GT(y10, 450 + 100) << name;
        const float cameraY = w10["camera"][1];
        EXPECT_GT(cameraY, go["camera"][1].get<float>()) << name << ": the view moved with the tank";
        // The view trails the tank by its last step: at most the top speed of 2.4 times
        // the ground's factor under the four track ends (a road's 1.1 each).
        EXPECT_NEAR(y10 - 450, cameraY, 4) << name << ": the tank stays in the middle of the view";
        // A spot of the tank panel's dark fill.
        EXPECT_EQ(At(Shot("panel" + m + ".png"), 125, 773), Rgb(16, 16, 16)) << name;
        EXPECT_NE(At(Shot("nopanel" + m + ".png"), 125, 773), Rgb(16, 16, 16)) << name << ": the tapped V acted";
    }
    EXPECT_EQ(maps, (std::set<std::string>{"Поле", "Река", "Город"}));
}

TEST_F(FirstRun, TheBuildWritesTheFirstOptionsAndLeavesThePlayersFilesAlone) {
    ASSERT_EQ(Generate(), 0) << Read(dir / "generate.txt");
    const std::string options = Read(dir / "options.set");
    EXPECT_NE(options.find("DebugMode=False\r\n"), std::string::npos) << options;
    EXPECT_NE(options.find("AutoScrollOnMove=True\r\n"), std::string::npos) << options;
    EXPECT_NE(options.find("Use_Sound=True\r\n"), std::string::npos) << options;

    // The player edits a map and the options; another map stays as the build wrote it.
    const std::string shippedField = Read(dir / "maps" / "Поле.wrp");
    const std::string edited = WalledMap(61);
    Write(dir / "maps" / "Город.wrp", edited);
    Write(dir / "options.set", "PlayerName=Ёж\r\nDebugMode=True\r\n");
    Write(dir / "maps" / "Поле.wrp", "");  // as if an older build had written something else
    std::filesystem::remove(dir / "maps" / "Река.wpb");
    ASSERT_EQ(Generate("again.txt"), 0) << Read(dir / "again.txt");

    EXPECT_TRUE(Read(dir / "maps" / "Город.wrp") == edited) << "the player's edit survives the build";
    EXPECT_NE(Read(dir / "again.txt").find("Город.wrp"), std::string::npos) << Read(dir / "again.txt");
    EXPECT_EQ(Read(dir / "options.set"), "PlayerName=Ёж\r\nDebugMode=True\r\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "maps" / "Река.wpb"));
    // A file the build keeps no record of goes to the backups before it is written afresh.
    Write(dir / "maps" / ".shipped", "");
    Write(dir / "maps" / "Поле.wrp", "old");
    ASSERT_EQ(Generate("third.txt"), 0) << Read(dir / "third.txt");
    EXPECT_TRUE(Read(dir / "maps" / "Поле.wrp") == shippedField);
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "maps" / "backup")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Поле.", 0) == 0) {
            EXPECT_EQ(Read(entry.path()), "old");
        } else {
            EXPECT_TRUE(Read(entry.path()) == edited);
        }
        ++backups;
    }
    EXPECT_EQ(backups, 2) << "Поле.wrp, and the edited Город.wrp, which the build no longer knew";
}

TEST_F(FirstRun, TypingFasterThanTheTicksKeepsEveryCharacterInOrder) {
    Write(dir / "maps" / "Alpha.wrp", WalledMap(51));
    std::string script = std::string(kPastLoading) +
                         "click 600 370\nwait 3\nclick 600 820\nwait 3\nclick 600 765\nwait 3\n"  // the editor
                         "click 1300 70\nwait 2\n";                                              // the size field
    // Four Backspaces, then "7" and "5" overlapping, all within one frame; Enter.
    for (int i = 0; i < 4; ++i) script += "keydown 8\nkeyup 8\n";
    script += "keydown 55\nkeydown 53\nkeyup 55\nkeyup 53\nkeydown 13\nkeyup 13\nwait 30\nstate size.json\n";
    // The name field: "Beta" typed as fast, its capital with Shift.
    script += "click 1300 16\nwait 2\n";
    for (int i = 0; i < 6; ++i) script += "keydown 8\nkeyup 8\n";
    script += "shift on\nkeydown 66\nkeyup 66\nshift off\nkeydown 69\nkeyup 69\nkeydown 84\nkeyup 84\n"
              "keydown 65\nkeyup 65\nkeydown 13\nkeyup 13\nwait 30\nstate name.json\nclose\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    EXPECT_EQ(State("size.json")["editor"]["size_field"], "75");
    EXPECT_EQ(State("name.json")["editor"]["name_field"], "Beta");
}

}  // namespace
}  // namespace ironfield
