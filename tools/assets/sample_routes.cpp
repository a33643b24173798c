/*
 * Turns a list of via cells into recorded route points and prepares the map around them. Clearance
 * measures, once per map, how far each cell lies from the nearest cell that stops tanks. Settle
 * moves each via onto a cell a tank fits on, and Way searches a weighted path between consecutive
 * settled vias. RecordRoute keeps a point every few cells of those paths; ClearLanes opens the
 * straight lines between points; RoutePointBytes turns the points into the waypoint file's bytes.
 */
#include "sample_routes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <stdexcept>

#include "base/log.h"
#include "bots/waypoints.h"
#include "sample_kinds.h"
#include "world/geometry.h"

namespace ironfield::assets {

namespace {

constexpr float kCellPixels = 25;
// A tank's collision points reach 40 pixels from its centre.
constexpr float kFitPixels = 50;
// Ways this far from anything that stops tanks are preferred: bots cut corners.
constexpr float kRoomyPixels = 100;
constexpr int kReach = 4;  // cells searched around a cell for obstacles
constexpr float kPointSpacing = 5;  // cells of way between recorded points

float Centre(int cell) { return float(cell) * kCellPixels + 12.5f; }

// Pixels from each cell's centre to the nearest cell that stops tanks, up to kRoomyPixels.
class Clearance {
public:
    explicit Clearance(const SampleMap& map) : side_(map.n + 1), room_(size_t(side_) * size_t(side_), kRoomyPixels) {
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x) room_[Index(x, y)] = Measure(map, x, y);
    }

    int side() const { return side_; }
    size_t Index(int x, int y) const { return size_t(y) * size_t(side_) + size_t(x); }
    // A blocker three cells to the side is 62.5 pixels off, so the tank fits. One two cells off is
    // 37.5 pixels off and it does not. One two cells off on both axes is about 53 pixels off and
    // it fits. Cells outside the grid never fit.
    bool Fits(int x, int y) const { return x >= 0 && y >= 0 && x < side_ && y < side_ && room_[Index(x, y)] >= kFitPixels; }
    float Room(int x, int y) const { return room_[Index(x, y)]; }

private:
    float Measure(const SampleMap& map, int x, int y) const {
        float best = kRoomyPixels;
        const float cx = Centre(x), cy = Centre(y);
        for (int by = std::max(0, y - kReach); by <= std::min(side_ - 1, y + kReach); ++by)
            for (int bx = std::max(0, x - kReach); bx <= std::min(side_ - 1, x + kReach); ++bx) {
                if (!BlocksTanks(map.At(bx, by))) continue;
                const float left = float(bx) * kCellPixels, top = float(by) * kCellPixels;
                // This is the gap on each axis from the centre to the blocking cell's square, and
                // it is 0 when the centre lies within the square's span. A blocker on the cell
                // itself gives 0 on both axes.
                const float dx = std::max({left - cx, 0.0f, cx - (left + kCellPixels)});
                const float dy = std::max({top - cy, 0.0f, cy - (top + kCellPixels)});
                best = std::min(best, std::hypot(dx, dy));
            }
        return best;
    }

    int side_;
    std::vector<float> room_;
};

// The cell nearest to `c` that a tank fits on.
CellXY Settle(const Clearance& room, CellXY c) {
    // Rings of growing Chebyshev radius are walked row by row from their top-left corner, so the
    // first fitting cell in that order wins a tie. Radii up to the side reach the whole grid from
    // any cell.
    for (int r = 0; r < room.side(); ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == r && room.Fits(c.x + dx, c.y + dy)) return {c.x + dx, c.y + dy};
    throw std::logic_error("a sample map has no room for a tank");
}

// The cheapest way from a to b over cells a tank fits on; narrow places cost more.
std::vector<CellXY> Way(const Clearance& room, CellXY a, CellXY b) {
    const size_t count = size_t(room.side()) * size_t(room.side());
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<size_t> from(count, count);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const size_t start = room.Index(a.x, a.y), goal = room.Index(b.x, b.y);
    cost[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, at] = open.top();
        open.pop();
        // Stale queue entries, with a cost above the cell's best, are skipped. The goal's first
        // pop is final because every step costs at least 1.
        if (at == goal) break;
        if (c > cost[at]) continue;
        const int x = int(at % size_t(room.side())), y = int(at / size_t(room.side()));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !room.Fits(x + dx, y + dy)) continue;
                // Corners are not cut past an obstacle.
                if (dx != 0 && dy != 0 && (!room.Fits(x + dx, y) || !room.Fits(x, y + dy))) continue;
                // The step cost is 1 at 100 pixels of room and 5 at the 50-pixel minimum, so a
                // diagonal step through the tightest fitting cell costs about 7.07.
                const float narrow = 1 + 8 * (kRoomyPixels - room.Room(x + dx, y + dy)) / kRoomyPixels;
                const float next = c + std::hypot(float(dx), float(dy)) * narrow;
                const size_t to = room.Index(x + dx, y + dy);
                if (next < cost[to]) {
                    cost[to] = next;
                    from[to] = at;
                    open.push({next, to});
                }
            }
    }
    // Unreached cells keep the sentinel `count`. The start keeps it too, because no positive step
    // can undercut its 0, so the walk back stops there. When a and b are the same cell, the way is
    // that one cell.
    if (from[goal] == count && goal != start) throw std::logic_error("no way from cell " + std::to_string(a.x) + "," + std::to_string(a.y) + " to " + std::to_string(b.x) + "," + std::to_string(b.y));
    std::vector<CellXY> way;
    for (size_t at = goal; at != count; at = from[at]) way.push_back({int(at % size_t(room.side())), int(at / size_t(room.side()))});
    std::reverse(way.begin(), way.end());
    return way;
}

}  // namespace

std::vector<SampleRoutePoint> RecordRoute(const SampleMap& map, const std::vector<CellXY>& vias) {
    const Clearance room(map);
    std::vector<CellXY> way;
    for (size_t i = 0; i + 1 < vias.size(); ++i) {
        std::vector<CellXY> leg = Way(room, Settle(room, vias[i]), Settle(room, vias[i + 1]));
        // Each later leg starts on the cell where the previous leg ended, so that cell is dropped
        // to avoid a repeated point.
        way.insert(way.end(), leg.begin() + (way.empty() ? 0 : 1), leg.end());
    }
    std::vector<CellXY> cells{way.front()};
    float driven = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        driven += std::hypot(float(way[i].x - way[i - 1].x), float(way[i].y - way[i - 1].y));
        // Distance counts diagonals as about 1.41. A straight way of 12 cells keeps cells 0, 5, 10
        // and 11; the final cell is always kept.
        if (driven >= kPointSpacing || i + 1 == way.size()) {
            cells.push_back(way[i]);
            driven = 0;
        }
    }
    if (cells.size() < 2) throw std::logic_error("a sample route needs two points");
    std::vector<SampleRoutePoint> points;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The heading toward the next point; the last keeps the one it came with.
        const CellXY from = cells[i + 1 < cells.size() ? i : i - 1];
        const CellXY to = cells[i + 1 < cells.size() ? i + 1 : i];
        const float heading = PointAngle(Centre(from.x), Centre(from.y), Centre(to.x), Centre(to.y));
        points.push_back({0, int16_t(cells[i].x), int16_t(cells[i].y), heading, heading});
    }
    return points;
}

void ClearLanes(SampleMap& map, float halfWidth) {
    const int side = map.n + 1;
    const int reach = int(std::ceil(halfWidth));
    auto clear = [&](float x, float y) {
        for (int cy = int(y) - reach; cy <= int(y) + reach; ++cy)
            for (int cx = int(x) - reach; cx <= int(x) + reach; ++cx) {
                // Cell indices are compared against the sampled position in cell units, and the
                // outermost ring of cells is never changed.
                if (cx < 1 || cy < 1 || cx >= side - 1 || cy >= side - 1) continue;
                if (std::hypot(float(cx) - x, float(cy) - y) > halfWidth) continue;
                uint8_t& cell = map.cells[size_t(cy) * size_t(side) + size_t(cx)];
                if (BlocksTanks(cell)) cell = kGrass;
            }
    };
    for (size_t i = 0; i + 1 < map.routes.size(); ++i) {
        const SampleRoutePoint& a = map.routes[i];
        const SampleRoutePoint& b = map.routes[i + 1];
        // Only consecutive points that share a route number form a leg, so each route's points
        // must sit together.
        if (a.route != b.route) continue;
        const float length = std::hypot(float(b.x - a.x), float(b.y - a.y));
        // Samples are at most half a cell apart and include both ends. For example, a 5-cell leg
        // gives 11 steps and 12 samples.
        const int steps = int(std::ceil(length * 2)) + 1;
        for (int k = 0; k <= steps; ++k) {
            const float t = float(k) / float(steps);
            clear(float(a.x) + float(b.x - a.x) * t, float(a.y) + float(b.y - a.y) * t);
        }
    }
}

std::vector<uint8_t> RoutePointBytes(const SampleMap& map) {
    const Log quiet;
    BotState bots;
    for (const SampleRoutePoint& p : map.routes)
        AddWaypoint(bots, quiet, p.x, p.y, p.hullAngle, p.turretAngle, 0, p.route, 0);
    // One waypoint entry more than the points added is expected; any other count means some points
    // were not taken.
    if (bots.BotWaypoints.size() != map.routes.size() + 1)
        throw std::runtime_error("the route points of " + map.name + " do not fit in a route-point file");
    return WaypointFileBytes(bots);
}

}  // namespace ironfield::assets
