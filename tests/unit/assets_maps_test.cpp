#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "assets_fixture.h"
#include "bots/waypoints.h"
#include "world/map_model.h"

namespace ironfield {
namespace {

using AssetsMaps = AssetsTest;

struct Flag {
    int x, y;
};

TEST_F(AssetsMaps, SampleMapsAreSquareWalledAndHaveBothTeams) {
    int count = 0;
    std::set<int> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(Path("maps"))) {
        if (entry.path().extension() != ".wrp") continue;
        ++count;
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> cells((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int side = int(std::lround(std::sqrt(double(cells.size()))));
        ASSERT_EQ(size_t(side) * size_t(side), cells.size()) << name << " is not square";
        const int n = side - 1;
        EXPECT_GE(n, 50) << name;
        EXPECT_LE(n, 250) << name;
        sizes.insert(n);
        std::vector<Flag> green, red;
        int bases = 0, border = 0, badKinds = 0;
        for (int y = 0; y <= n; ++y) {
            for (int x = 0; x <= n; ++x) {
                uint8_t k = cells[size_t(y) * size_t(side) + size_t(x)];
                if ((x == 0 || y == 0 || x == n || y == n) && k != 1) ++border;
                if (k < 1 || k > 25) ++badKinds;
                if (k == 12) green.push_back({x, y});
                if (k == 13) red.push_back({x, y});
                if (k == 16) ++bases;
            }
        }
        EXPECT_EQ(border, 0) << name << ": border cells that are not walls";
        EXPECT_EQ(badKinds, 0) << name << ": cells of no known kind";
        // A ten-tank battle needs five flags a side.
        EXPECT_GE(green.size(), 5u) << name;
        EXPECT_GE(red.size(), 5u) << name;
        EXPECT_GE(bases, 1) << name;
        // The two sides start far apart: at least half the map between any two flags.
        for (const Flag& g : green)
            for (const Flag& r : red) EXPECT_GE(std::hypot(g.x - r.x, g.y - r.y), n / 2.0) << name;
    }
    EXPECT_GE(count, 3);
    EXPECT_EQ(sizes.size(), size_t(count)) << "the sample maps should differ in size";
}

// Every map comes with route points, on cells a tank can stand on, in routes of
// several points that run across the map.
TEST_F(AssetsMaps, SampleMapsHaveRoutesForTheBots) {
    for (const auto& entry : std::filesystem::directory_iterator(Path("maps"))) {
        if (entry.path().extension() != ".wrp") continue;
        const std::string name = entry.path().stem().string();
        BotState bots;
        ASSERT_TRUE(LoadWaypoints(bots, Log{}, Path("maps"), name)) << name;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> cells((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const int side = int(std::lround(std::sqrt(double(cells.size()))));
        std::map<int, int> pointsPerRoute;
        for (size_t i = 1; i < bots.BotWaypoints.size(); ++i) {
            const BotWaypoint& p = bots.BotWaypoints[i];
            ++pointsPerRoute[p.Route];
            ASSERT_TRUE(p.CellX > 0 && p.CellY > 0 && p.CellX < side - 1 && p.CellY < side - 1) << name;
            const MapObject o = NewMapObjectRecord(cells[size_t(p.CellY) * size_t(side) + size_t(p.CellX)]);
            EXPECT_FALSE(o.BlocksTanks) << name << " point " << i;
            EXPECT_FALSE(p.Targeted) << name;
        }
        EXPECT_GE(pointsPerRoute.size(), 4u) << name;
        for (auto [route, count] : pointsPerRoute) EXPECT_GE(count, 5) << name << " route " << route;
    }
}

}  // namespace
}  // namespace ironfield
