// Whether a sample map can be played: a tank two cells wide, destroying nothing,
// must get from the flags to every flag, base and route point.
#include <queue>
#include <utility>

#include "sample_kinds.h"
#include "sample_maps.h"

namespace ironfield::assets {

namespace {

// Offsets to the four side neighbours: up, right, down, left.
constexpr int kSideX[4] = {0, 1, 0, -1};
constexpr int kSideY[4] = {-1, 0, 1, 0};

// Where a two-by-two footprint (its top-left cell) gets from a start cell.
class Reach {
public:
    // reached_ has one flag per cell of the (n + 1)-square grid, indexed by a footprint's top-left
    // cell. The whole breadth-first search runs here, so Covers only reads the result.
    Reach(const SampleMap& map, int sx, int sy) : map_(map), reached_(size_t(map.n + 1) * size_t(map.n + 1), 0) {
        // The search is seeded with the four footprints that contain the start cell: start (10,
        // 10) seeds (9, 9), (10, 9), (9, 10) and (10, 10). Only those that fit are kept.
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx) Push(sx + dx, sy + dy);
        while (!open_.empty()) {
            auto [x, y] = open_.front();
            open_.pop();
            for (int s = 0; s < 4; ++s) Push(x + kSideX[s], y + kSideY[s]);
        }
    }

    // Whether some reached footprint covers the cell.
    bool Covers(int x, int y) const {
        // A cell lies under the footprints whose top-left is the cell itself or one step up, left,
        // or both.
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx)
                if (Reached(x + dx, y + dy)) return true;
        return false;
    }

private:
    bool Fits(int x, int y) const {
        // Cells run from 0 to n, so x + 1 > n rejects a footprint whose second column would fall
        // past n.
        if (x < 0 || y < 0 || x + 1 > map_.n || y + 1 > map_.n) return false;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (BlocksTanks(map_.At(x + dx, y + dy))) return false;
        return true;
    }
    // The bounds test comes before indexing because Covers asks about x - 1 and y - 1, which can
    // be -1.
    bool Reached(int x, int y) const { return x >= 0 && y >= 0 && x <= map_.n && y <= map_.n && reached_[Index(x, y)]; }
    size_t Index(int x, int y) const { return size_t(y) * size_t(map_.n + 1) + size_t(x); }
    void Push(int x, int y) {
        // A footprint is marked when it is queued, not when it is dequeued, so it enters the queue
        // at most once.
        if (!Fits(x, y) || reached_[Index(x, y)]) return;
        reached_[Index(x, y)] = 1;
        open_.push({x, y});
    }

    const SampleMap& map_;
    std::vector<char> reached_;
    std::queue<std::pair<int, int>> open_;
};

// Cells come out in row order, top to bottom and then left to right.
std::vector<std::pair<int, int>> CellsOf(const SampleMap& map, std::initializer_list<uint8_t> kinds) {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y <= map.n; ++y)
        for (int x = 0; x <= map.n; ++x)
            for (uint8_t k : kinds)
                if (map.At(x, y) == k) cells.push_back({x, y});
    return cells;
}

}  // namespace

bool BlocksTanks(uint8_t k) {
    return k == kWall || k == kBrick || k == kWood || k == kBush || k == kStop || k == kBags || k == kBarrels;
}

bool FlagsAndBasesConnected(const SampleMap& map) {
    const auto green = CellsOf(map, {kGreenFlag});
    // A map without a green flag fails. Otherwise the first green flag in row order is the one
    // start, and every flag and base must be covered from it.
    if (green.empty()) return false;
    const Reach reach(map, green.front().first, green.front().second);
    for (auto [x, y] : CellsOf(map, {kGreenFlag, kRedFlag, kBase}))
        if (!reach.Covers(x, y)) return false;
    return true;
}

bool RoutePointsReachable(const SampleMap& map) {
    // Each flag runs its own search, so every route point must be reachable from every flag. With
    // no flags, this returns true.
    for (auto [fx, fy] : CellsOf(map, {kGreenFlag, kRedFlag})) {
        const Reach reach(map, fx, fy);
        for (const SampleRoutePoint& p : map.routes)
            if (!reach.Covers(p.x, p.y)) return false;
    }
    return true;
}

}  // namespace ironfield::assets
