#include "battle/battle_flow.h"

#include <vector>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

constexpr float kBaseRadius = 250;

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
    for (size_t b = 1; b < bases.size(); ++b) bases[b].Present.assign(1, 0);
    const int32_t rate = sim.input.TickRate;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        if (t.Destroyed) continue;
        for (size_t b = 1; b < bases.size(); ++b) {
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
