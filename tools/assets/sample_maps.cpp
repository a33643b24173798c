#include "sample_maps.h"

#include <cmath>
#include <queue>
#include <stdexcept>

#include "base/random.h"
#include "sample_kinds.h"
#include "sample_routes.h"
#include "spawn_checks.h"

namespace ironfield::assets {

namespace {

bool IsWater(uint8_t k) { return k == kWater || (k >= kWaterDirtFirst && k < kWaterDirtFirst + 4); }
// Kinds whose textures stand on grass.
bool OnGrass(uint8_t k) { return k == kGrass || k == kBush || k == kField || k == kGreenFlag || k == kRedFlag || k == kBags; }

// The four sides in the order of the transition kinds: top, right, bottom, left.
constexpr int kSideX[4] = {0, 1, 0, -1};
constexpr int kSideY[4] = {-1, 0, 1, 0};

class Builder {
public:
    Builder(std::string name, int n, uint32_t seed) : random_(seed) {
        map_.name = std::move(name);
        map_.n = n;
        map_.cells.assign(size_t(n + 1) * size_t(n + 1), kGrass);
    }

    // Inside the border, where painting is allowed.
    bool Inside(int x, int y) const { return x >= 1 && y >= 1 && x <= map_.n - 1 && y <= map_.n - 1; }
    uint8_t At(int x, int y) const { return map_.At(x, y); }

    // Paints a cell and its mirror image through the centre; a flag turns
    // into the other team's flag in the mirror. The border stays for walls.
    void Set(int x, int y, uint8_t kind) {
        if (!Inside(x, y)) return;
        int n = map_.n;
        uint8_t mirrored = kind == kGreenFlag ? uint8_t(kRedFlag) : kind == kRedFlag ? uint8_t(kGreenFlag) : kind;
        Cell(x, y) = kind;
        Cell(n - x, n - y) = mirrored;
    }

    void Rect(int x0, int y0, int x1, int y1, uint8_t kind) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, kind);
    }

    // A rectangle's outline, with a doorway in the middle of its bottom side.
    void Ruin(int x0, int y0, int x1, int y1, uint8_t kind) {
        for (int x = x0; x <= x1; ++x) {
            Set(x, y0, kind);
            if (std::abs(2 * x - x0 - x1) > 2) Set(x, y1, kind);
        }
        for (int y = y0; y <= y1; ++y) {
            Set(x0, y, kind);
            Set(x1, y, kind);
        }
    }

    void Disc(float cx, float cy, float r, uint8_t kind) {
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
                if (std::hypot(float(x) - cx, float(y) - cy) <= r) Set(x, y, kind);
    }

    // A straight stroke `half` cells either side of the line a-b.
    void Stroke(float ax, float ay, float bx, float by, float half, uint8_t kind) {
        int steps = int(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))) * 2 + 1;
        for (int i = 0; i <= steps; ++i) {
            float t = float(i) / float(steps);
            float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            Rect(int(std::lround(x - half)), int(std::lround(y - half)), int(std::lround(x + half)), int(std::lround(y + half)), kind);
        }
    }

    // Bushes thrown around a centre, thinning out towards the edge.
    void Grove(float cx, float cy, float r, float density) {
        for (int y = int(cy - r); y <= int(cy + r); ++y)
            for (int x = int(cx - r); x <= int(cx + r); ++x) {
                float d = std::hypot(float(x) - cx, float(y) - cy) / r;
                if (d < 1 && random_.Next() < density * (1.2f - d) && Inside(x, y) && At(x, y) == kGrass) Set(x, y, kBush);
            }
    }

    // `count` single objects dropped on grass or dirt inside a rectangle.
    void Scatter(int x0, int y0, int x1, int y1, int count, uint8_t kind) {
        for (int i = 0; i < count; ++i) {
            int x = x0 + int(random_.Next() * float(x1 - x0 + 1));
            int y = y0 + int(random_.Next() * float(y1 - y0 + 1));
            if (Inside(x, y) && (At(x, y) == kGrass || At(x, y) == kDirt)) Set(x, y, kind);
        }
    }

    float Next() { return random_.Next(); }

    // Banks around water, ground transitions, the wall border; then checks
    // that the map can be played.
    SampleMap Finish() {
        int n = map_.n;
        // Water is edged by dirt, never straight by grass.
        std::vector<uint8_t> before = map_.cells;
        for (int y = 1; y < n; ++y)
            for (int x = 1; x < n; ++x)
                if (OnGrass(before[Index(x, y)]) && NearWater(before, x, y)) Cell(x, y) = kDirt;
        before = map_.cells;
        for (int y = 1; y < n; ++y) {
            for (int x = 1; x < n; ++x) {
                uint8_t k = before[Index(x, y)];
                if (k == kDirt) Cell(x, y) = DirtTransition(before, x, y);
                if (k == kWater) Cell(x, y) = WaterTransition(before, x, y);
            }
        }
        for (int i = 0; i <= n; ++i) Cell(i, 0) = Cell(i, n) = Cell(0, i) = Cell(n, i) = kWall;
        if (!FlagsAndBasesConnected(map_)) throw std::logic_error("sample map " + map_.name + " has unreachable flags or bases");
        return map_;
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(map_.n + 1) + size_t(x); }
    uint8_t& Cell(int x, int y) { return map_.cells[Index(x, y)]; }

    bool NearWater(const std::vector<uint8_t>& c, int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (IsWater(c[Index(x + dx, y + dy)])) return true;
        return false;
    }

    // Dirt with grass on one side shows that edge; on several sides, tufts.
    uint8_t DirtTransition(const std::vector<uint8_t>& c, int x, int y) const {
        int sides = 0, side = 0;
        for (int s = 0; s < 4; ++s)
            if (OnGrass(c[Index(x + kSideX[s], y + kSideY[s])])) { ++sides; side = s; }
        if (sides == 0) return kDirt;
        return sides == 1 ? uint8_t(kDirtGrassFirst + side) : uint8_t(kDirtTufts);
    }

    // Water beside land shows a bank on the first land side.
    uint8_t WaterTransition(const std::vector<uint8_t>& c, int x, int y) const {
        for (int s = 0; s < 4; ++s) {
            uint8_t k = c[Index(x + kSideX[s], y + kSideY[s])];
            if (!IsWater(k) && k != kWall) return uint8_t(kWaterDirtFirst + s);
        }
        return kWater;
    }

    SampleMap map_;
    Random random_;
};

void Flags(Builder& b, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, y] : cells) b.Set(x, y, kGreenFlag);
}

// The map's routes, each driven once from the green side and once, mirrored
// through the centre, from the red side; route numbers follow that order.
// Cells either side of a route kept free of obstacles.
constexpr float kLaneHalfWidth = 6;
// The town's houses stand close: a bot pushed off the avenue by a fight gets stuck
// behind the first one, so the avenue is cleared wider.
constexpr float kAvenueHalfWidth = 9;

SampleMap WithRoutes(SampleMap map, std::initializer_list<std::vector<CellXY>> routes,
                     float laneHalfWidth = kLaneHalfWidth) {
    constexpr float kHalfTurn = 3.14159f, kFullTurn = 6.28318f;
    int16_t number = 0;
    for (const std::vector<CellXY>& vias : routes) {
        const std::vector<SampleRoutePoint> points = RecordRoute(map, vias);
        ++number;
        for (SampleRoutePoint p : points) {
            p.route = number;
            map.routes.push_back(p);
        }
        ++number;
        for (SampleRoutePoint p : points) {
            p.route = number;
            p.x = int16_t(map.n - p.x);
            p.y = int16_t(map.n - p.y);
            p.hullAngle = p.hullAngle + kHalfTurn > kFullTurn ? p.hullAngle - kHalfTurn : p.hullAngle + kHalfTurn;
            p.turretAngle = p.hullAngle;
            map.routes.push_back(p);
        }
    }
    ClearLanes(map, laneHalfWidth);
    if (!RoutePointsReachable(map)) throw std::logic_error("sample map " + map.name + " has unreachable route points");
    if (const std::string problem = SpawnProblem(map); !problem.empty())
        throw std::logic_error("sample map " + map.name + ": " + problem);
    return map;
}

// Vias round a circle, clockwise on screen, starting at `from` radians (0 is
// straight down) and coming back to where they began.
std::vector<CellXY> Ring(float cx, float cy, float r, float from) {
    constexpr int kVias = 12;
    std::vector<CellXY> vias;
    for (int i = 0; i <= kVias; ++i) {
        const float a = from - 6.28318f * float(i) / kVias;
        vias.push_back({int(std::lround(cx + r * std::sin(a))), int(std::lround(cy + r * std::cos(a)))});
    }
    return vias;
}

// Open country: fields, a pond and copses round a crossroads with the base. The
// green flags stand in a row at the top, the red ones at the bottom; the bots come
// down (and up) from their flags and circle the base, where they meet.
SampleMap Field() {
    Builder b("Поле", 60, 1001);
    b.Rect(3, 3, 10, 16, kField);
    b.Rect(3, 40, 9, 52, kField);
    b.Rect(47, 19, 56, 28, kField);
    b.Stroke(22, 1, 22, 15, 1, kRoad);
    b.Stroke(22, 15, 30, 25, 1, kRoad);
    b.Stroke(30, 25, 30, 30, 1, kRoad);
    b.Stroke(1, 24, 14, 27, 1, kRoad);
    b.Stroke(14, 27, 30, 30, 1, kRoad);
    b.Disc(44, 17, 3.5f, kWater);
    b.Rect(27, 27, 33, 33, kDirt);
    // Copses, a ruined farm and a woodpile at the sides, away from the fighting.
    b.Grove(54, 7, 4, 0.7f);
    b.Grove(54, 40, 3, 0.5f);
    b.Ruin(47, 44, 52, 50, kBrick);
    b.Rect(44, 54, 45, 56, kWood);
    b.Rect(23, 9, 37, 20, kGrass);
    Flags(b, {{24, 14}, {27, 14}, {30, 14}, {33, 14}, {36, 14}});
    b.Set(30, 30, kBase);
    return WithRoutes(b.Finish(), {
        {{27, 16}, {20, 19}, {19, 26}, {22, 30}},  // from the flags to the ring
        Ring(30, 30, 8, 4.71239f),                 // round the base
    });
}

// A winding river with three crossings across the map, villages on either bank, the
// base on the river between the two sides.
SampleMap River() {
    Builder b("Река", 100, 2002);
    for (int x = 1; x < 100; ++x) {
        float cy = 50 + 6 * std::sin(6.28318f * (float(x) - 50) / 50);
        for (int y = int(cy) - 4; y <= int(cy) + 4; ++y)
            if (std::fabs(float(y) - cy) <= 2.6f) b.Set(x, y, kWater);
    }
    b.Rect(4, 22, 12, 36, kField);
    b.Rect(62, 3, 74, 12, kField);
    b.Disc(84, 34, 4, kWater);
    b.Stroke(20, 1, 20, 99, 1, kRoad);
    b.Stroke(50, 1, 50, 99, 1, kRoad);
    b.Stroke(1, 15, 99, 15, 1, kRoad);
    b.Grove(34, 30, 7, 0.6f);
    b.Grove(68, 24, 6, 0.6f);
    b.Grove(92, 40, 5, 0.5f);
    // A village at the western crossroads.
    b.Rect(14, 18, 17, 22, kBrick);
    b.Rect(23, 18, 26, 21, kWood);
    b.Rect(23, 9, 26, 12, kBrick);
    b.Rect(13, 9, 16, 11, kWood);
    b.Scatter(12, 17, 18, 24, 3, kBarrels);
    b.Ruin(30, 24, 35, 30, kBrick);
    Flags(b, {{40, 14}, {45, 14}, {50, 14}, {55, 14}, {60, 14}});
    b.Rect(48, 48, 52, 52, kDirt);
    b.Set(50, 50, kBase);
    return WithRoutes(b.Finish(), {
        {{50, 16}, {52, 24}, {56, 32}, {58, 42}},  // from the flags to the ring
        Ring(50, 50, 9, 3.14159f),                // round the base on the river
    });
}

// A town of blocks and streets around a central square. The green flags stand in a
// square at the top, the red ones in its mirror at the bottom.
SampleMap Town() {
    Builder b("Город", 150, 3003);
    const int lines[] = {15, 45, 75, 105, 135};
    for (int v : lines) {
        b.Stroke(float(v), 1, float(v), 149, 1, kRoad);
        b.Stroke(1, float(v), 149, float(v), 1, kRoad);
    }
    // Blocks lie between the streets; each block and its mirror get the same
    // treatment, so only the first half of them is planned.
    const int starts[] = {1, 17, 47, 77, 107, 137};
    const int ends[] = {13, 43, 73, 103, 133, 149};
    for (int index = 0; index < 18; ++index) {
        int i = index % 6, j = index / 6;
        int x0 = starts[i], x1 = ends[i], y0 = starts[j], y1 = ends[j];
        if (i == 2 && j == 1) continue;  // the flags' square stays open ground
        float pick = b.Next();
        if (pick < 0.2f) {
            // A park with a pond.
            b.Disc(float(x0 + x1) / 2, float(y0 + y1) / 2, float(x1 - x0) / 6, kWater);
            b.Grove(float(x0 + x1) / 2, float(y0 + y1) / 2, float(x1 - x0) / 2, 0.35f);
            continue;
        }
        if (pick < 0.3f) {
            // A yard: packed dirt, sandbag emplacements and fuel barrels.
            b.Rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, kDirt);
            b.Stroke(float(x0 + 4), float(y0 + 4), float(x0 + 9), float(y0 + 4), 0, kBags);
            b.Scatter(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 8, kBarrels);
            continue;
        }
        // Houses on lots of about nine cells, gaps of three between them.
        for (int ly = y0 + 2; ly + 5 <= y1 - 1; ly += 9) {
            for (int lx = x0 + 2; lx + 5 <= x1 - 1; lx += 9) {
                float lot = b.Next();
                int w = 4 + int(b.Next() * 3), h = 4 + int(b.Next() * 3);
                if (lot < 0.55f) b.Rect(lx, ly, lx + w - 1, ly + h - 1, kBrick);
                else if (lot < 0.8f) b.Rect(lx, ly, lx + w - 2, ly + h - 2, kWood);
                else if (lot < 0.9f) b.Ruin(lx, ly, lx + w, ly + h, kBrick);
                else b.Scatter(lx, ly, lx + w, ly + h, 4, kBarrels);
            }
        }
    }
    // The central square with the base.
    b.Rect(66, 66, 84, 84, kRoad);
    b.Set(75, 75, kBase);
    Flags(b, {{52, 20}, {56, 20}, {60, 20}, {64, 20}, {68, 20}});
    return WithRoutes(b.Finish(), {
        {{60, 22}, {72, 30}, {75, 45}, {75, 64}},  // down the avenue to the square
        Ring(75, 75, 9, 3.14159f),  // round the square
    }, kAvenueHalfWidth);
}

}  // namespace

std::vector<SampleMap> MakeSampleMaps() { return {Field(), River(), Town()}; }

}  // namespace ironfield::assets
