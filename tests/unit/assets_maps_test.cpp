/*
 * Checks the shipped maps in the assets folder in three ways. The raw .wrp files are read as
 * square byte grids, their route points are loaded with LoadWaypoints, and three named maps are
 * loaded through LoadMap into a BattleSim. Reachable is a flood fill over a loaded map's grid that
 * tells whether a two-cell tank can drive from a flag to the base without destroying anything. The
 * last test needs no assets and pins the edges of the area ClearOfHud accepts.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "assets_fixture.h"
#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "bots/waypoints.h"
#include "view/hud_drawing.h"
#include "world/map_file.h"
#include "world/map_kinds.h"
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
        // A map file holds one byte per cell, so its side is the square root of the byte count. A
        // 10201-byte file gives side 101 and n = 100, the last cell index, which is the value
        // Reachable reads as MapWidth.
        int side = int(std::lround(std::sqrt(double(cells.size()))));
        // lround gives the nearest side, so any byte count that is not a perfect square fails here
        // before the grid is indexed.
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
                // Every cell of the outer ring must be kind 1, which the failure message below
                // calls a wall.
                if ((x == 0 || y == 0 || x == n || y == n) && k != 1) ++border;
                // Only kinds 1 to 25 are accepted, the same count as the texture keys in the
                // pictures test.
                if (k < 1 || k > 25) ++badKinds;
                // Kind 12 cells are gathered as green flags and kind 13 cells as red flags; the
                // distance check below compares every green flag with every red one.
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
    // Each map must have its own n, so one set entry per map means no two maps share a size.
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
        // The points are read from index 1; slot 0 is skipped, as the spawn points are further
        // down.
        for (size_t i = 1; i < bots.BotWaypoints.size(); ++i) {
            const BotWaypoint& p = bots.BotWaypoints[i];
            ++pointsPerRoute[p.Route];
            // Points must lie strictly inside the border ring, which also keeps the cell lookup on
            // the next line within the grid.
            ASSERT_TRUE(p.CellX > 0 && p.CellY > 0 && p.CellX < side - 1 && p.CellY < side - 1) << name;
            // The cell's kind byte is turned into a map object record so its BlocksTanks flag can
            // be tested.
            const MapObject o = NewMapObjectRecord(cells[size_t(p.CellY) * size_t(side) + size_t(p.CellX)]);
            EXPECT_FALSE(o.BlocksTanks) << name << " point " << i;
            EXPECT_FALSE(p.Targeted) << name;
        }
        // At least four distinct route numbers, and each route must have at least five points.
        EXPECT_GE(pointsPerRoute.size(), 4u) << name;
        for (auto [route, count] : pointsPerRoute) EXPECT_GE(count, 5) << name << " route " << route;
    }
}

// Whether a tank (two cells a side, by its top-left cell) gets from the first cell to
// the second over the map's grid, destroying nothing.
bool Reachable(const MapState& map, int fromX, int fromY, int toX, int toY) {
    // The grid is MapWidth + 1 cells a side, the same n + 1 layout as the raw file.
    const int side = map.MapWidth + 1;
    // A tank position fits only when its whole 2 by 2 block is inside the grid and no cell in it
    // blocks tanks; x + 1 >= side rejects a block hanging off the right or bottom edge.
    auto fits = [&](int x, int y) {
        if (x < 0 || y < 0 || x + 1 >= side || y + 1 >= side) return false;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (KindData(map.MapGrid[size_t((y + dy) * side + x + dx)]).BlocksTanks) return false;
        return true;
    };
    std::vector<char> seen(size_t(side) * size_t(side), 0);
    std::vector<std::pair<int, int>> open;
    // Starts from each of the four top-left positions whose block covers the flag cell, so a
    // blocked neighbour on one side does not hide a way out.
    for (int dy = -1; dy <= 0; ++dy)
        for (int dx = -1; dx <= 0; ++dx)
            if (fits(fromX + dx, fromY + dy)) open.push_back({fromX + dx, fromY + dy});
    // Depth-first search with a stack. A position may be pushed more than once, but it is marked
    // only when popped and skipped after that.
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        if (seen[size_t(y * side + x)]) continue;
        seen[size_t(y * side + x)] = 1;
        // Succeeds as soon as the tank's block covers the target cell. A tank at (9, 9) reaches a
        // base cell at (10, 10).
        if ((x == toX || x + 1 == toX) && (y == toY || y + 1 == toY)) return true;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (fits(x + dx, y + dy)) open.push_back({x + dx, y + dy});
    }
    return false;
}

// A new player's first battle starts on a green flag facing down the map, toward the
// red flags: every flag of every shipped map faces open ground toward the other
// side, away from the borders, reaches the base, and its tank shows whole when the
// battle centres the view on it.
TEST_F(AssetsMaps, EveryFlagFacesTheFightInView) {
    for (const char* name : {"Поле", "Река", "Город"}) {
        BattleSim sim;
        ASSERT_TRUE(LoadMap(sim.map, sim.random, ClockReading{}, Log{}, Path("maps"), name)) << name;
        MapState& map = sim.map;
        // Fixes the view at 58 by 36 cells before the camera is centred on each flag below.
        map.ViewCellsX = 58;
        map.ViewCellsY = 36;
        const int n = map.MapWidth;
        // Two entries with the real base at index 1, the one every flag must reach.
        ASSERT_EQ(map.Bases.size(), 2u) << name;
        const Base& base = map.Bases[1];
        // Indexed by team number, 1 or 2; slot 0 stays unused.
        int flags[3] = {0, 0, 0};
        for (size_t i = 1; i < map.SpawnPoints.size(); ++i) {
            const SpawnPoint& p = map.SpawnPoints[i];
            ++flags[p.Team];
            const int x = p.CellX, y = p.CellY;
            const int ahead = p.Team == 1 ? 1 : -1;  // team 1 starts facing down, team 2 up
            const std::string flag = std::string(name) + (p.Team == 1 ? " green " : " red ") + std::to_string(x) +
                                     "," + std::to_string(y);
            // With n = 100, a green flag at y = 49 passes and one at y = 50 fails.
            EXPECT_TRUE(p.Team == 1 ? 2 * y < n : 2 * y > n) << flag << ": on its side's half";
            EXPECT_GE(std::min({x, y, n - x, n - y}), 5) << flag << ": cells to the nearest border";
            for (int step = 1; step <= 6; ++step)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Scans a strip three columns wide and six cells deep in the team's facing
                    // direction. A cell outside the grid reads as kind 0 and fails through the
                    // inside check.
                    const int cx = x + dx, cy = y + ahead * step;
                    const bool inside = cx >= 0 && cy >= 0 && cx <= n && cy <= n;
                    const ObjectKind& k = KindData(inside ? map.MapGrid[size_t(cy * (n + 1) + cx)] : 0);
                    EXPECT_TRUE(inside && !k.BlocksTanks && k.SpeedFactor >= 0.85f)
                        << flag << ": open ground ahead, " << step << " cells on, column " << x + dx;
                }
            EXPECT_TRUE(Reachable(map, x, y, base.CellX, base.CellY)) << flag << ": reaches the base";
            // Tank position in world pixels, twelve pixels into the flag cell.
            const float tankX = float(x * kCellSize + 12), tankY = float(y * kCellSize + 12);
            CentreCameraOn(sim, tankX, tankY);
            // The camera offset turns world pixels into screen pixels, and 55 is the margin passed
            // to ClearOfHud.
            EXPECT_TRUE(ClearOfHud(tankX - map.CameraX, tankY - map.CameraY, 55))
                << flag << ": shown whole at " << tankX - map.CameraX << "," << tankY - map.CameraY;
        }
        EXPECT_EQ(flags[1], 5) << name;
        EXPECT_EQ(flags[2], 5) << name;
    }
}

// The cases come in pairs one pixel apart across each edge; at x = 720, y = 845 is clear and 846
// is not.
TEST(HudArea, ATankShowsWholeOnlyOnTheScreenAndClearOfThePanelAndTheMinimap) {
    struct Case {
        float x, y;
        bool clear;
    };
    for (const Case& c : {Case{720, 450, true}, Case{720, 845, true}, Case{720, 846, false}, Case{54, 450, false},
                          Case{60, 714, true}, Case{60, 715, false}, Case{1081, 540, true}, Case{1082, 580, false},
                          Case{1300, 541, true}, Case{1300, 542, false}})
        EXPECT_EQ(ClearOfHud(c.x, c.y, 55), c.clear) << c.x << "," << c.y;
}

}  // namespace
}  // namespace ironfield
