#include "battle/battle_flow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

constexpr float kBaseRadius = 250;

// The map cells within a base's reach of some living tank, so that the bases no tank
// is near cost next to nothing. A tank off the grid (or at no number) makes every base
// count as near, and the distance decides as before.
class NearTanks {
public:
    explicit NearTanks(const BattleSim& sim) : width_(sim.map.MapWidth + 1), height_(sim.map.MapHeight + 1) {
        cells_.assign(size_t(std::max(width_, 0)) * size_t(std::max(height_, 0)), 0);
        for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
            const Tank& t = sim.tanks.Tanks[i];
            if (t.Destroyed) continue;
            const float cx = std::floor(t.X / kCellSize), cy = std::floor(t.Y / kCellSize);
            if (!(cx >= 0 && cy >= 0 && cx < float(width_) && cy < float(height_))) {
                all_ = true;
                continue;
            }
            const int x = int(cx), y = int(cy);
            for (int yy = std::max(0, y - kReach); yy <= std::min(height_ - 1, y + kReach); ++yy)
                for (int xx = std::max(0, x - kReach); xx <= std::min(width_ - 1, x + kReach); ++xx)
                    cells_[size_t(yy) * size_t(width_) + size_t(xx)] = 1;
        }
    }

    bool Covers(int x, int y) const {
        if (all_ || x < 0 || y < 0 || x >= width_ || y >= height_) return true;
        return cells_[size_t(y) * size_t(width_) + size_t(x)] != 0;
    }

private:
    // A base's centre within kBaseRadius pixels of a tank lies within this many cells
    // of the tank's cell.
    static constexpr int kReach = int(kBaseRadius) / kCellSize + 1;
    int width_, height_;
    bool all_ = false;
    std::vector<uint8_t> cells_;
};

void Decide(BattleSim& sim) {
    sim.flow.EndCountdownStart = sim.input.Clock;
    sim.flow.EndCountdownActive = true;
}

}  // namespace

void EdgeScroll(BattleSim& sim) {
    MapState& map = sim.map;
    const int32_t mx = sim.input.MouseX, my = sim.input.MouseY;
    if (map.CameraX > 0 && mx < 5) map.CameraX -= 25;
    if (map.CameraY > 0 && my < 5) map.CameraY -= 25;
    // The products are 16-bit in the game's arithmetic; map sizes keep them in range.
    const int16_t limitX = int16_t(map.MapWidth * 25 - map.ViewCellsX * 25 + 25);
    const int16_t limitY = int16_t(map.MapHeight * 25 - map.ViewCellsY * 25);
    if (map.CameraX < float(limitX) && mx > 1435) map.CameraX += 25;
    if (map.CameraY < float(limitY) && my > 895) map.CameraY += 25;
}

void CheckLastTeam(BattleSim& sim) {
    std::vector<bool> living(sim.battle.Teams.size(), false);
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        if (!t.Destroyed && t.Team >= 1 && size_t(t.Team) < living.size()) living[size_t(t.Team)] = true;
    }
    int teams = 0;
    for (size_t t = 1; t < living.size(); ++t)
        if (living[t]) ++teams;
    if (teams == 1) Decide(sim);
}

void CountBases(BattleSim& sim) {
    auto& bases = sim.map.Bases;
    const NearTanks near(sim);
    // Only a base within reach of a living tank can count one; the rest are skipped
    // without changing the order in which the others count.
    std::vector<size_t> reached;
    for (size_t b = 1; b < bases.size(); ++b) {
        Base& base = bases[b];
        if (base.Present.size() != 1 || base.Present[0] != 0) base.Present.assign(1, 0);
        if (near.Covers(base.CellX, base.CellY)) reached.push_back(b);
    }
    const int32_t rate = sim.input.TickRate;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        if (t.Destroyed) continue;
        for (const size_t b : reached) {
            Base& base = bases[b];
            const float d = PointDistance(t.X, t.Y, float(base.CellX * kCellSize + 12), float(base.CellY * kCellSize + 12));
            if (!(d < kBaseRadius) || rate == 0) continue;
            base.Present.push_back(int16_t(i));
            if (sim.flow.WorldTicks % rate != 1) continue;
            if (t.Team < 0 || size_t(t.Team) >= base.TeamCounters.size()) continue;
            int16_t& count = base.TeamCounters[size_t(t.Team)];
            if (count < base.CaptureLimit) {
                count = int16_t(count + 1);
                if (size_t(t.Team) < sim.battle.Teams.size()) sim.battle.Teams[size_t(t.Team)].Score += 1;
            } else {
                Decide(sim);
            }
        }
    }
}

void AnimateSprites(BattleSim& sim) {
    auto& sprites = sim.Sprites;
    if (sprites.size() <= 1) {
        sprites.resize(1);
        return;
    }
    bool advanced = false;
    for (size_t i = 1; i < sprites.size(); ++i) {
        Sprite& s = sprites[i];
        if (FloorInt(double(s.Frame)) >= s.FrameCount) {
            if (s.Loop) {
                s.Frame = 1;
                advanced = true;
            } else {
                s.Active = false;
            }
        } else {
            s.Frame += 1;
            advanced = true;
        }
    }
    if (!advanced) sprites.resize(1);
}

void FadeEffects(BattleSim& sim) {
    bool anyActive = false;
    for (size_t i = 0; i < sim.Effects.size(); ++i) {
        Effect& e = sim.Effects[i];
        if (!e.Active) continue;
        anyActive = true;
        if (e.Age < e.Lifetime) {
            e.Age = int16_t(e.Age + 1);
            for (int16_t* c : {&e.Red, &e.Green, &e.Blue})
                if (*c >= 2) *c = int16_t(*c - 2);
        } else {
            e.Active = false;
        }
    }
    if (!anyActive) sim.Effects.resize(1);
}

}  // namespace ironfield
