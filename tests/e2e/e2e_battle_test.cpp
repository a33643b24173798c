// Through the menus into a battle: the countdown holds everything still, then W
// drives the player's tank down the map with the view following it.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "e2e_support.h"

namespace ironfield {
namespace {

using json = nlohmann::json;

// An 81-cell walled grass field with five green flags on row 10 and five red ones on
// row 70, in columns 20, 28, 36, 44 and 52.
std::string FieldWithTenFlags() {
    const int n = 81;
    std::string bytes = WalledMap(n);
    for (int i = 0; i < 5; ++i) {
        bytes[size_t(10 * n + 20 + 8 * i)] = char(12);
        bytes[size_t(70 * n + 20 + 8 * i)] = char(13);
    }
    return bytes;
}

// One route point (after the blank record 0 that the file keeps): enough for the bots to come.
std::string OneRoutePoint() {
    std::string bytes(52, '\0');
    bytes[26] = 1;       // route 1
    bytes[28] = 40;      // cell (40, 40)
    bytes[30] = 40;
    return bytes;
}

json ReadState(const std::filesystem::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

TEST_F(GameRun, CountdownThenWDrivesTheTankAndTheViewFollows) {
    Write(dir / "maps" / "field.wrp", FieldWithTenFlags());
    Write(dir / "maps" / "field.wpb", OneRoutePoint());
    Write(dir / "options.set",
          "PlayerName=Ёж\r\nUse_Sound=False\r\nAutoScrollOnMove=True\r\nDebugMode=False\r\nDrawTrack=True\r\n");
    const std::string script = std::string(kPastLoading) + kIntoBattle +
                               "wait 30\nstate countdown.json\n"
                               "keydown 87\nwait 60\nstate held.json\n"  // W during the countdown does nothing
                               "wait 700\nstate driving.json\nshot driving.png\nkeyup 87\nwait 2\nclose\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");

    const json countdown = ReadState(dir / "countdown.json");
    EXPECT_EQ(countdown["screen"], 9);
    EXPECT_TRUE(countdown["notice"].is_null()) << countdown.dump();
    EXPECT_EQ(countdown["map"]["name"], "field");
    EXPECT_EQ(countdown["map"]["size"], 81);
    EXPECT_EQ(countdown["countdown"], 10);
    EXPECT_TRUE(countdown["end_countdown"].is_null());
    EXPECT_EQ(countdown["world_ticks"], 0);
    EXPECT_EQ(countdown["player"], 1);
    ASSERT_EQ(countdown["teams"].size(), 2u);
    EXPECT_EQ(countdown["teams"][0]["name"], "Бывалые");
    EXPECT_EQ(countdown["teams"][1]["name"], "Раки");
    ASSERT_EQ(countdown["participants"].size(), 10u);
    EXPECT_EQ(countdown["participants"][0]["name"], "Ёж");
    EXPECT_EQ(countdown["participants"][0]["tank"], "kv-1");
    EXPECT_EQ(countdown["participants"][9]["name"], "Bot #9");
    ASSERT_EQ(countdown["tanks"].size(), 10u);
    // The player stands at the centre of one of the green flags, facing down the map.
    const json& start = countdown["tanks"][0];
    const float startX = start["x"];
    EXPECT_EQ(std::fmod(startX - 12, 200), 100) << startX;
    EXPECT_GE(startX, 20 * 25 + 12);
    EXPECT_LE(startX, 52 * 25 + 12);
    EXPECT_EQ(start["y"], 10 * 25 + 12);
    EXPECT_EQ(start["hull_angle"], 0);
    EXPECT_EQ(start["speed"], 0);
    // The view centred on the tank and kept inside the 2025-pixel map: x - 720 within
    // 0 .. 2000 - 1450; 262 - 450 is below 0.
    const float cameraX = std::clamp(startX - 720, 0.0f, 550.0f);
    EXPECT_EQ(countdown["camera"], json::array({cameraX, 0}));

    const json held = ReadState(dir / "held.json");
    EXPECT_GE(held["countdown"].get<int>(), 1);
    EXPECT_EQ(held["tanks"][0], start) << "nothing moves during the countdown";

    const json driving = ReadState(dir / "driving.json");
    EXPECT_EQ(driving["screen"], 9);
    EXPECT_TRUE(driving["end_countdown"].is_null()) << "two teams fight on";
    EXPECT_TRUE(driving["countdown"].is_null());
    EXPECT_GT(driving["world_ticks"].get<int>(), 50);
    const json& tank = driving["tanks"][0];
    const float x = tank["x"], y = tank["y"], speed = tank["speed"];
    EXPECT_EQ(x, startX) << "facing straight down the map";
    EXPECT_EQ(tank["hull_angle"], 0);
    // kv-1 gains 0.05 a tick and stops at the last step below 2.4, in float steps.
    float top = 0;
    while (top + 0.05f < 2.4f) top += 0.05f;
    EXPECT_EQ(speed, top);
    EXPECT_GT(y, 450 + 50) << "far enough for the view to follow";
    EXPECT_NEAR(driving["participants"][0]["distance_driven"].get<float>(), (y - 262) / 2, 0.01);
    // The view trails the tank by one tick: the tank's last step on grass (factor 0.95
    // under each of the four track ends) lies between the tank and the camera's centre.
    const float cameraY = driving["camera"][1];
    // Across, the view follows only between 720 and 2000 - 720; at these flags it stays.
    EXPECT_EQ(driving["camera"][0], cameraX);
    EXPECT_NEAR(y - 450 - cameraY, speed * 0.95f * 0.95f * 0.95f * 0.95f, 1e-3);

    // Track marks darken the grass the tank drove over: the left track at 23 pixels
    // left of the centre line, well behind the tank.
    Surface shot = Shot("driving.png");
    const Color trail = At(shot, int(startX - 23 - cameraX), int(y - 150 - cameraY));
    EXPECT_LE(int(trail & 0xFF), 48);
    EXPECT_LE(int((trail >> 8) & 0xFF), 48);
    EXPECT_LE(int((trail >> 16) & 0xFF), 48);
}

}  // namespace
}  // namespace ironfield
