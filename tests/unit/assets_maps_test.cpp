#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "assets_fixture.h"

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
        if (entry.path().extension() == ".wpb") ADD_FAILURE() << "route points are not shipped: " << entry.path();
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
        EXPECT_FALSE(green.empty()) << name;
        EXPECT_FALSE(red.empty()) << name;
        EXPECT_GE(bases, 1) << name;
        // The two sides start far apart: at least half the map between any two flags.
        for (const Flag& g : green)
            for (const Flag& r : red) EXPECT_GE(std::hypot(g.x - r.x, g.y - r.y), n / 2.0) << name;
    }
    EXPECT_GE(count, 3);
    EXPECT_EQ(sizes.size(), size_t(count)) << "the sample maps should differ in size";
}

}  // namespace
}  // namespace ironfield
