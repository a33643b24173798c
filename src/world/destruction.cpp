#include "world/destruction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/geometry.h"
#include "world/map_lookup.h"

namespace ironfield {

namespace {

constexpr int16_t kTextLifetime = 64;
constexpr int16_t kTextSize = 9;

// A tank hurt by an explosion or a burst: white figure, then a hit or a wreck sprite.
void HurtTank(BattleSim& sim, Tank& tank, int16_t shown) {
    AddEffect(sim, std::to_string(shown), tank.X, tank.Y, kTextLifetime, kTextSize, 255, 255, 255);
    if (tank.HitPoints > 0) {
        AddSprite(sim, tank.X - 19, tank.Y - 19, "crash_1");
    } else {
        AddSprite(sim, tank.X - 19, tank.Y - 19, "explosion_1");
        tank.Destroyed = true;
    }
}

// Object j loses `loss` hit points: a darker look, or its destruction.
void DamageObject(BattleSim& sim, BattleEvents& events, ObjectIndex j, int32_t loss) {
    MapObject& o = sim.map.MapObjects[size_t(j)];
    o.HitPoints = int16_t(o.HitPoints - loss);
    if (o.HitPoints > 0) {
        o.DamageStage = DamageStage(sim.map, j);
        events.RedrawCell(j);
    } else {
        o.HitPoints = 0;
        DestroyObject(sim, events, j);
    }
}

// Visits, in index order, every object that may lie within `reach` cells of object
// k's cell. On a map whose objects sit one per cell in row order (every map loaded
// or built whole) that is the block of cells around k, row by row; otherwise all
// objects. Either way the objects reached are visited in the order of the full walk.
template <typename Visit>
void ForObjectsNear(const BattleSim& sim, ObjectIndex k, double reach, Visit visit) {
    const MapState& map = sim.map;
    if (!map.CellIndexRegular) {
        for (size_t j = 1; j < map.MapObjects.size(); ++j) visit(ObjectIndex(j));
        return;
    }
    const MapObject& centre = map.MapObjects[size_t(k)];
    const int r = int(std::min(std::ceil(std::max(reach, 0.0)) + 1, 300.0));
    const int x0 = std::max(0, centre.CellX - r), x1 = std::min(map.CellIndexWidth - 1, centre.CellX + r);
    const int y0 = std::max(0, centre.CellY - r), y1 = std::min(map.CellIndexHeight - 1, centre.CellY + r);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) visit(ObjectIndex(y * map.CellIndexWidth + x + 1));
}

}  // namespace

void DestroyObject(BattleSim& sim, BattleEvents& events, ObjectIndex k) {
    if (k < 1 || size_t(k) >= sim.map.MapObjects.size()) return;
    const MapObject n = NewMapObjectRecord(sim.map.MapObjects[size_t(k)].DestroyedKind);
    MapObject& o = sim.map.MapObjects[size_t(k)];
    o.StopsShells = n.StopsShells;
    o.BlocksTanks = n.BlocksTanks;
    o.Destructible = n.Destructible;
    o.Crushable = n.Crushable;
    o.Texture = n.Texture;
    o.MaxHitPoints = n.MaxHitPoints;
    o.SpeedFactor = n.SpeedFactor;
    o.DamageStage = 0;
    if (o.ExplosionDamage != 0) ExplodeObject(sim, events, k);
    const MapObject& after = sim.map.MapObjects[size_t(k)];
    AddSprite(sim, after.X - 19, after.Y - 19, after.DestroyOverlay);
    events.RedrawCell(k);
}

void ExplodeObject(BattleSim& sim, BattleEvents& events, ObjectIndex k) {
    const MapObject source = sim.map.MapObjects[size_t(k)];
    const int16_t p = RandomPower(sim.random, float(source.ExplosionDamage));
    const float cx = source.X + 12, cy = source.Y + 12;
    auto& tanks = sim.tanks.Tanks;
    for (size_t i = 1; i < tanks.size(); ++i) {
        Tank& tank = tanks[i];
        if (!(PointDistance(tank.X, tank.Y, cx, cy) < 60)) continue;
        if (Participant* victim = ParticipantAt(sim, tank.ParticipantIndex); victim && !tank.Destroyed)
            victim->DamageFromObjects += float(p);
        tank.HitPoints = int16_t(tank.HitPoints - p);
        HurtTank(sim, tank, p);
    }
    // Nothing is lost beyond p / 20 cells: floor(p / (20 dc)) is 0 there.
    ForObjectsNear(sim, k, double(p) / 20.0, [&](ObjectIndex j) {
        const MapObject& o = sim.map.MapObjects[size_t(j)];
        const float dc = PointDistance(float(o.CellX), float(o.CellY), float(source.CellX), float(source.CellY));
        if (!(dc > 0)) return;
        const int32_t q = FloorInt(double(p) / (20.0 * double(dc)));
        if (q >= 1 && o.Destructible) DamageObject(sim, events, j, q);
    });
}

void BurstAt(BattleSim& sim, BattleEvents& events, ObjectIndex k, int16_t damage, int16_t owner) {
    if (k < 1 || size_t(k) >= sim.map.MapObjects.size()) return;
    const MapObject source = sim.map.MapObjects[size_t(k)];
    const int16_t p = RandomPower(sim.random, float(damage));
    const float cx = source.X + 12, cy = source.Y + 12;
    Participant* shooter = ParticipantAt(sim, owner);
    auto& tanks = sim.tanks.Tanks;
    for (size_t i = 1; i < tanks.size(); ++i) {
        Tank& tank = tanks[i];
        const float t = PointDistance(tank.X, tank.Y, cx, cy);
        const float loss = float(p) - 2.0f * t;
        if (!(loss > 0)) continue;
        if (Participant* victim = ParticipantAt(sim, tank.ParticipantIndex); victim && !tank.Destroyed)
            victim->DamageFromTanks += loss;
        tank.HitPoints = int16_t(tank.HitPoints - RoundHalfEven(double(loss)));
        if (shooter) shooter->TankDamage += loss;
        HurtTank(sim, tank, p);
    }
    // Objects are reached only while p - 5 t > 0, t in pixels: within p / 125 cells.
    ForObjectsNear(sim, k, double(p) / 125.0, [&](ObjectIndex j) {
        const MapObject& o = sim.map.MapObjects[size_t(j)];
        const float t = PointDistance(float(o.CellX * kCellSize), float(o.CellY * kCellSize),
                                      float(source.CellX * kCellSize), float(source.CellY * kCellSize));
        if (!(float(p) - 5.0f * t > 0) || !o.Destructible) return;
        const float loss = float(p) - 3.0f * t;
        if (shooter) shooter->ObjectDamage += loss;
        DamageObject(sim, events, j, RoundHalfEven(double(loss)));
    });
}

}  // namespace ironfield
