// Through the menus into a battle: the countdown holds everything still, then W
// drives the player's tank down the map with the view following it.
#include <nlohmann/json.hpp>

#include "e2e_support.h"

namespace ironfield {
namespace {

using json = nlohmann::json;

// An 81-cell walled grass field with one green flag at cell (40, 10).
std::string FieldWithOneFlag() {
    const int n = 81;
    std::string bytes(size_t(n * n), char(4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x == 0 || y == 0 || x == n - 1 || y == n - 1) bytes[size_t(y * n + x)] = char(1);
    bytes[size_t(10 * n + 40)] = char(12);
    return bytes;
}

// Main menu "Одиночная игра", the tank screen's "В бой!" (kv-1 is shown first), the
// map screen's "В бой!".
constexpr const char* kIntoBattle = "click 600 370\nwait 3\nclick 600 820\nwait 3\nclick 700 720\nwait 3\n";

json ReadState(const std::filesystem::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

TEST_F(GameRun, CountdownThenWDrivesTheTankAndTheViewFollows) {
    Write(dir / "maps" / "field.wrp", FieldWithOneFlag());
    Write(dir / "options.set",
          "PlayerName=Ёж\r\nUse_Sound=False\r\nAutoScrollOnMove=True\r\nDebugMode=False\r\nDrawTrack=True\r\n");
    const std::string script = std::string(kPastLoading) + kIntoBattle +
                               "wait 30\nstate countdown.json\n"
                               "keydown 87\nwait 60\nstate held.json\n"  // W during the countdown does nothing
                               "wait 1300\nstate driving.json\nshot driving.png\nkeyup 87\nwait 2\nclose\n";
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
    ASSERT_EQ(countdown["teams"].size(), 1u);
    EXPECT_EQ(countdown["teams"][0]["name"], "Бывалые");
    ASSERT_EQ(countdown["participants"].size(), 1u);
    EXPECT_EQ(countdown["participants"][0]["name"], "Ёж");
    EXPECT_EQ(countdown["participants"][0]["tank"], "kv-1");
    ASSERT_EQ(countdown["tanks"].size(), 1u);
    const json& start = countdown["tanks"][0];
    EXPECT_EQ(start["x"], 40 * 25 + 12);
    EXPECT_EQ(start["y"], 10 * 25 + 12);
    EXPECT_EQ(start["hull_angle"], 0);
    EXPECT_EQ(start["speed"], 0);
    // Centred on the tank, kept inside the map: 1012 - 720 across; 262 - 450 is below 0.
    EXPECT_EQ(countdown["camera"], json::array({292, 0}));

    const json held = ReadState(dir / "held.json");
    EXPECT_GE(held["countdown"].get<int>(), 1);
    EXPECT_EQ(held["tanks"][0], start) << "nothing moves during the countdown";

    const json driving = ReadState(dir / "driving.json");
    EXPECT_TRUE(driving["countdown"].is_null());
    EXPECT_GT(driving["world_ticks"].get<int>(), 50);
    const json& tank = driving["tanks"][0];
    const float x = tank["x"], y = tank["y"], speed = tank["speed"];
    EXPECT_EQ(x, 1012) << "facing straight down the map";
    EXPECT_EQ(tank["hull_angle"], 0);
    // kv-1 gains 0.05 a tick and stops at the last step below 2.4, in float steps.
    float top = 0;
    while (top + 0.05f < 2.4f) top += 0.05f;
    EXPECT_EQ(speed, top);
    EXPECT_GT(y, 262 + 400);
    EXPECT_NEAR(driving["participants"][0]["distance_driven"].get<float>(), (y - 262) / 2, 0.01);
    // The view trails the tank by one tick: the tank's last step on grass (factor 0.95
    // under each of the four track ends) lies between the tank and the camera's centre.
    const float cameraY = driving["camera"][1];
    EXPECT_EQ(driving["camera"][0], 292);
    EXPECT_NEAR(y - 450 - cameraY, speed * 0.95f * 0.95f * 0.95f * 0.95f, 1e-3);

    // Track marks darken the grass the tank drove over: the left track at 23 pixels
    // left of the centre line, well behind the tank.
    Surface shot = Shot("driving.png");
    const Color trail = At(shot, 1012 - 23 - 292, int(y - 150 - cameraY));
    EXPECT_LE(int(trail & 0xFF), 48);
    EXPECT_LE(int((trail >> 8) & 0xFF), 48);
    EXPECT_LE(int((trail >> 16) & 0xFF), 48);
}

}  // namespace
}  // namespace ironfield
