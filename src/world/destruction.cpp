#include "world/destruction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Every object that may lie within `reach` cells of object k's cell, in index order.
// On a map whose objects sit one per cell in row order (every map loaded or built
// whole) that is the block of cells around k, row by row; otherwise all objects.
// Either way the objects reached come in the order of the full walk.
class ObjectsNear {
public:
    ObjectsNear(const MapState& map, ObjectIndex k, double reach) {
        if (!map.CellIndexRegular) {
            width_ = 0;
            x_ = 1;
            x1_ = int32_t(map.MapObjects.size()) - 1;
            return;
        }
        const MapObject& centre = map.MapObjects[size_t(k)];
        const int r = int(std::min(std::ceil(std::max(reach, 0.0)) + 1, 300.0));
        width_ = map.CellIndexWidth;
        x0_ = std::max(0, centre.CellX - r);
        x1_ = std::min(map.CellIndexWidth - 1, centre.CellX + r);
        y_ = std::max(0, centre.CellY - r);
        y1_ = std::min(map.CellIndexHeight - 1, centre.CellY + r);
        x_ = x0_;
    }

    // The next object, false when none is left.
    bool Next(ObjectIndex& j) {
        if (width_ == 0) {
            if (x_ > x1_) return false;
            j = x_++;
            return true;
        }
        if (x_ > x1_) {
            x_ = x0_;
            ++y_;
        }
        if (y_ > y1_ || x0_ > x1_) return false;
        j = ObjectIndex(y_ * width_ + x_ + 1);
        ++x_;
        return true;
    }

private:
    int32_t width_ = 0;  // 0: a walk over all objects from x_ to x1_
    int32_t x0_ = 0, x1_ = 0, y1_ = 0;
    int32_t x_ = 0, y_ = 0;
};

// An explosion under way: its source, its power and the neighbours left to reach.
struct Blast {
    ObjectIndex k;
    int16_t p;
    int16_t cellX, cellY;
    ObjectsNear near;
};

// Object k takes the fields of its destroyed kind; true when it explodes.
bool TurnToRubble(BattleSim& sim, ObjectIndex k) {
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
    return o.ExplosionDamage != 0;
}

// The last of a destruction, once any explosion of it is over: its overlay and its cell.
void ShowRubble(BattleSim& sim, BattleEvents& events, ObjectIndex k) {
    const MapObject& after = sim.map.MapObjects[size_t(k)];
    AddSprite(sim, after.X - 19, after.Y - 19, after.DestroyOverlay);
    events.RedrawCell(k);
}

// The start of object k's explosion: its power drawn, the tanks within 60 pixels hurt.
Blast StartBlast(BattleSim& sim, ObjectIndex k) {
    const MapObject& source = sim.map.MapObjects[size_t(k)];
    const int16_t p = RandomPower(sim.random, float(source.ExplosionDamage));
    const float cx = source.X + 12, cy = source.Y + 12;
    const int16_t cellX = source.CellX, cellY = source.CellY;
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
    return Blast{k, p, cellX, cellY, ObjectsNear(sim.map, k, double(p) / 20.0)};
}

// Object j loses `loss` hit points: a darker look, or its destruction. Returns the
// object when it was destroyed and explodes, 0 otherwise; its destruction is then
// finished by the caller once the explosion is over.
ObjectIndex DamageObject(BattleSim& sim, BattleEvents& events, ObjectIndex j, int32_t loss) {
    MapObject& o = sim.map.MapObjects[size_t(j)];
    o.HitPoints = int16_t(o.HitPoints - loss);
    if (o.HitPoints > 0) {
        o.DamageStage = DamageStage(sim.map, j);
        events.RedrawCell(j);
        return 0;
    }
    o.HitPoints = 0;
    if (TurnToRubble(sim, j)) return j;
    ShowRubble(sim, events, j);
    return 0;
}

// Object k's explosion and every explosion it sets off. A barrel that goes off
// explodes in full, its own chain included, before the explosion that set it off
// reaches its next neighbour; the stack holds the explosions under way, so a map
// full of barrels takes no deeper a call chain than one barrel.
void Explode(BattleSim& sim, BattleEvents& events, ObjectIndex k) {
    std::vector<Blast> blasts;
    blasts.push_back(StartBlast(sim, k));
    while (!blasts.empty()) {
        Blast& blast = blasts.back();
        ObjectIndex j = 0;
        ObjectIndex setOff = 0;
        while (setOff == 0 && blast.near.Next(j)) {
            const MapObject& o = sim.map.MapObjects[size_t(j)];
            const float dc = PointDistance(float(o.CellX), float(o.CellY), float(blast.cellX), float(blast.cellY));
            if (!(dc > 0)) continue;
            const int32_t q = FloorInt(double(blast.p) / (20.0 * double(dc)));
            if (q >= 1 && o.Destructible) setOff = DamageObject(sim, events, j, q);
        }
        if (setOff != 0) {
            blasts.push_back(StartBlast(sim, setOff));
            continue;
        }
        const ObjectIndex done = blast.k;
        blasts.pop_back();
        ShowRubble(sim, events, done);
    }
}

// Object j loses `loss` hit points; a destruction runs to its end, explosions included.
void DamageObjectFully(BattleSim& sim, BattleEvents& events, ObjectIndex j, int32_t loss) {
    if (const ObjectIndex k = DamageObject(sim, events, j, loss); k != 0) Explode(sim, events, k);
}

}  // namespace

void DestroyObject(BattleSim& sim, BattleEvents& events, ObjectIndex k) {
    if (k < 1 || size_t(k) >= sim.map.MapObjects.size()) return;
    if (TurnToRubble(sim, k))
        Explode(sim, events, k);
    else
        ShowRubble(sim, events, k);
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
    ObjectsNear near(sim.map, k, double(p) / 125.0);
    for (ObjectIndex j = 0; near.Next(j);) {
        const MapObject& o = sim.map.MapObjects[size_t(j)];
        const float t = PointDistance(float(o.CellX * kCellSize), float(o.CellY * kCellSize),
                                      float(source.CellX * kCellSize), float(source.CellY * kCellSize));
        if (!(float(p) - 5.0f * t > 0) || !o.Destructible) continue;
        const float loss = float(p) - 3.0f * t;
        if (shooter) shooter->ObjectDamage += loss;
        DamageObjectFully(sim, events, j, RoundHalfEven(double(loss)));
    }
}

}  // namespace ironfield
