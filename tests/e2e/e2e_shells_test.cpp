// A battle in which the player shoots: a barrel goes off, a brick wall takes damage.
#include <nlohmann/json.hpp>

#include "e2e_support.h"

namespace ironfield {
namespace {

// 21 x 21 cells: the player's flag at (10, 3) facing down the map, a barrel at
// (10, 7) in the line of fire and a brick wall behind it at row 11.
std::string ShootingRange() {
    const int n = 21;
    std::string bytes = WalledMap(n);
    bytes[size_t(3 * n + 10)] = char(12);
    bytes[size_t(7 * n + 10)] = char(15);
    for (int x = 8; x <= 12; ++x) bytes[size_t(11 * n + x)] = char(2);
    return bytes;
}

nlohmann::json CellOf(const nlohmann::json& state, int x, int y) {
    for (const auto& cell : state["damaged_cells"])
        if (cell["x"] == x && cell["y"] == y) return cell;
    return nullptr;
}

TEST_F(GameRun, ShotsDestroyABarrelAndDamageTheBrickWallBehindIt) {
    Write(dir / "maps" / "range.wrp", ShootingRange());
    Write(dir / "maps" / "range.wpb", NoRoutePoints());
    const std::string script = std::string(kPastLoading) +
                               "click 600 370\nwait 3\n"  // "Одиночная игра"
                               "click 600 820\nwait 3\n"  // "В бой!" -> map selection
                               "click 700 720\nwait 3\n"  // "В бой!" -> the battle
                               "wait 5\nshot before.png\n"
                               "wait 640\n"               // the start countdown
                               "key 32\nwait 20\nstate first.json\n"
                               "wait 300\nkey 32\nwait 30\nstate second.json\nshot rubble.png\nclose\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    const auto first = nlohmann::json::parse(Read(dir / "first.json"));
    ASSERT_EQ(first["screen"], 9);
    const auto barrel = CellOf(first, 10, 7);
    ASSERT_FALSE(barrel.is_null()) << first.dump(1);
    EXPECT_LE(barrel["hit_points"].get<int>(), 0) << "a shell leaves the overkill below zero";
    EXPECT_GE(first["sprites"].get<int>(), 1) << "the explosion plays";
    ASSERT_FALSE(first["effects"].empty());

    const auto second = nlohmann::json::parse(Read(dir / "second.json"));
    const auto brick = CellOf(second, 10, 11);
    ASSERT_FALSE(brick.is_null()) << second.dump(1);
    EXPECT_LT(brick["hit_points"].get<int>(), 210);
    EXPECT_GT(brick["hit_points"].get<int>(), 0);
    bool slashText = false;
    for (const auto& e : second["effects"]) slashText |= e["text"].get<std::string>().find('/') != std::string::npos;
    EXPECT_TRUE(slashText) << "a brick hit shows damage and what is left";

    // The barrel's cell is drawn anew, as rubble.
    const Surface before = Shot("before.png"), after = Shot("rubble.png");
    const int left = 10 * 25 - int(second["camera"][0].get<double>());
    const int top = 7 * 25 - int(second["camera"][1].get<double>());
    int changed = 0;
    for (int y = top + 2; y < top + 23; ++y)
        for (int x = left + 2; x < left + 23; ++x) changed += At(before, x, y) != At(after, x, y);
    EXPECT_GT(changed, 100);
    EXPECT_EQ(Read(dir / "log.txt").find("EXCEPTION"), std::string::npos) << Read(dir / "log.txt");
}

}  // namespace
}  // namespace ironfield
