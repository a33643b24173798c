#include "spawn_checks.h"

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "sample_kinds.h"
#include "view/hud_drawing.h"
#include "view/stats_table.h"
#include "world/map_kinds.h"

namespace ironfield::assets {

namespace {

// A tank's drawing reaches this far from its centre (the gun 50 pixels from the pivot).
constexpr float kTankReach = 55;

// Ground a tank drives over at a fair pace: nothing that stops it, no water.
bool OpenGround(uint8_t kind) { return !KindData(kind).BlocksTanks && KindData(kind).SpeedFactor >= 0.85f; }

std::string FlagProblem(const SampleMap& map, int x, int y, int ahead) {
    const int n = map.n;
    if (x < kFlagBorderCells || y < kFlagBorderCells || x > n - kFlagBorderCells || y > n - kFlagBorderCells)
        return "is nearer than " + std::to_string(kFlagBorderCells) + " cells to a border";
    if (ahead > 0 ? 2 * y > n : 2 * y < n) return ahead > 0 ? "is not in the upper half" : "is not in the lower half";
    for (int step = 1; step <= kOpenCellsAhead; ++step)
        for (int dx = -1; dx <= 1; ++dx)
            if (!OpenGround(map.At(x + dx, y + ahead * step)))
                return "faces no open ground (cell " + std::to_string(x + dx) + "," + std::to_string(y + ahead * step) + ")";
    // The view is centred on the tank as the battle starts it.
    BattleSim sim;
    sim.map.MapWidth = sim.map.MapHeight = int16_t(n);
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    const float tankX = float(x * 25 + 12), tankY = float(y * 25 + 12);
    CentreCameraOn(sim, tankX, tankY);
    const float sx = tankX - sim.map.CameraX, sy = tankY - sim.map.CameraY;
    if (!ClearOfHud(sx, sy, kTankReach)) return "puts its tank off the screen or under the tank panel or the minimap";
    // The start countdown shows the statistics table of the ten tanks over the battle.
    const TableBox table = StatsTableBox(2, 10);
    if (sx + kTankReach >= table.left && sx - kTankReach <= table.right && sy + kTankReach >= table.top &&
        sy - kTankReach <= table.bottom)
        return "puts its tank under the statistics table of the start countdown";
    return "";
}

}  // namespace

std::string SpawnProblem(const SampleMap& map) {
    for (int y = 0; y <= map.n; ++y)
        for (int x = 0; x <= map.n; ++x) {
            const uint8_t kind = map.At(x, y);
            if (kind != kGreenFlag && kind != kRedFlag) continue;
            const std::string problem = FlagProblem(map, x, y, kind == kGreenFlag ? 1 : -1);
            if (!problem.empty())
                return std::string(kind == kGreenFlag ? "the green" : "the red") + " flag at " + std::to_string(x) + "," +
                       std::to_string(y) + " " + problem;
        }
    return "";
}

}  // namespace ironfield::assets
