/*
 * Advances every tank by one logic tick. UpdateTanks gives each bot its turn. It then has MoveTank
 * try the new position: each collide point of the hull is tested against the map object under it,
 * weak objects are crushed, and the move is either committed or the tank is stopped. The aim
 * spread grows with speed and settles while the tank moves freely or stands still. UpdateSpotting
 * rebuilds each tank's list of seen enemies, and ReloadTick loads a shell from Ammo. Element 0 of
 * Tanks is skipped by every loop here.
 */
#include "tanks/movement.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "bots/bot_behaviour.h"
#include "tanks/actions.h"
#include "world/destruction.h"
#include "world/geometry.h"
#include "world/map_lookup.h"

namespace ironfield {

namespace {

constexpr float kHalfViewWidth = 720;
constexpr float kHalfViewHeight = 450;

// The spread settles by one convergence step, not below its minimum.
void SettleAim(Tank& t) {
    if (t.Dispersion - t.AimConvergence > t.DispersionMin)
        t.Dispersion -= t.AimConvergence;
    else
        t.Dispersion = t.DispersionMin;
}

// All three flags must hold; an object already destroyed (not Active) is never crushed again.
bool Crushable(const MapObject& o) { return o.Crushable && o.Destructible && o.Active; }

// The camera trails the player's tank by one tick: it follows the position before the move.
void FollowWithCamera(BattleSim& sim, const Tank& t) {
    MapState& map = sim.map;
    // The camera moves only while the tank is more than half a view from both map edges on that
    // axis; at X = 700, for example, CameraX keeps its old value.
    if (kHalfViewWidth < t.X && t.X < float(map.MapWidth * kCellSize) - kHalfViewWidth)
        map.CameraX = t.X - kHalfViewWidth;
    if (kHalfViewHeight < t.Y && t.Y < float(map.MapHeight * kCellSize) - kHalfViewHeight)
        map.CameraY = t.Y - kHalfViewHeight;
}

void DrawTrackMarks(const Tank& t, BattleEvents& events) {
    const auto& shape = t.HullShape;
    // Hull points are taken in pairs (0,1), (2,3) and so on, and a line is drawn only when both
    // points of a pair are track points; an odd last point is never used.
    for (size_t i = 0; i + 1 < shape.size(); i += 2) {
        if (!shape[i].Track || !shape[i + 1].Track) continue;
        events.TrackLine(shape[i].Radius * std::sin(shape[i].Angle + t.HullAngle) + t.X,
                         shape[i].Radius * std::cos(shape[i].Angle + t.HullAngle) + t.Y,
                         shape[i + 1].Radius * std::sin(shape[i + 1].Angle + t.HullAngle) + t.X,
                         shape[i + 1].Radius * std::cos(shape[i + 1].Angle + t.HullAngle) + t.Y);
    }
}

void MoveTank(BattleSim& sim, BattleEvents& events, size_t a) {
    Tank& t = sim.tanks.Tanks[a];
    t.CanMove = true;
    // The step uses the TerrainFactor sampled on the previous tick; it is reset and sampled again
    // below for the next one.
    const float nx = t.Speed * std::sin(t.HullAngle) * t.TerrainFactor + t.X;
    const float ny = t.Speed * std::cos(t.HullAngle) * t.TerrainFactor + t.Y;
    if (t.Speed != 0) {
        // Moving widens the spread by |Speed|/1000 per tick, capped at DispersionMax: at speed 2
        // and factor 1, a spread of 0.01 becomes 0.012.
        const float d = std::fabs(t.Speed) / 1000 * t.TerrainFactor + t.Dispersion;
        t.Dispersion = d > t.DispersionMax ? t.DispersionMax : d;
    }
    // The factor becomes the product of the SpeedFactor of the objects under every track point
    // tested below.
    t.TerrainFactor = 1.0f;

    // This stays 0 when the hull has no collide points.
    ObjectIndex last = 0;  // the object under the last tested point
    for (size_t i = 0; i < t.HullShape.size(); ++i) {
        const ShapePoint& point = t.HullShape[i];
        if (!point.Collide) continue;
        const float px = point.Radius * std::sin(point.Angle + t.HullAngle) + nx;
        const float py = point.Radius * std::cos(point.Angle + t.HullAngle) + ny;
        last = ObjectAtPoint(sim.map, px, py);
        // An off-map point blocks the move, but testing goes on, so later points still sample
        // terrain and can crush.
        if (last == 0) {  // off the map
            t.CouldMove = t.CanMove;
            t.CanMove = false;
            continue;
        }
        const MapObject& o = sim.map.MapObjects[size_t(last)];
        if (point.Track) t.TerrainFactor *= o.SpeedFactor;
        // The first blocking object ends the test, so points after it neither sample terrain nor
        // crush.
        if (o.BlocksTanks) {
            t.CouldMove = t.CanMove;
            t.CanMove = false;
            t.LastObstacle = o;
            break;
        }
        // Crushing needs more speed than one tick of forward acceleration. It can happen even when
        // a later point then blocks the move.
        if (std::fabs(t.Speed) > t.AccelForward && Crushable(o)) CrushObject(sim, events, t, last);
    }

    Tank& u = sim.tanks.Tanks[a];
    if (u.CanMove) {
        SettleAim(u);
        u.Blocked = false;
        // Only a tank whose index names a participant adds to a total, and the total grows by half
        // the step length.
        if (Participant* owner = u.ParticipantIndex > 0 && size_t(u.ParticipantIndex) < sim.battle.Participants.size()
                                     ? &sim.battle.Participants[size_t(u.ParticipantIndex)]
                                     : nullptr)
            owner->DistanceDriven += PointDistance(u.X, u.Y, nx, ny) / 2;
        // This runs before X and Y change, which is why the camera lags one tick behind.
        if (a == size_t(sim.battle.PlayerParticipant) && sim.options.AutoScrollOnMove) FollowWithCamera(sim, u);
        u.X = nx;
        u.Y = ny;
        if ((u.Speed != 0 || u.HullTurned) && sim.options.DrawTrack) DrawTrackMarks(u, events);
        return;
    }
    // A blocked tank keeps its old position. When it was fast, it crushes the object under the
    // last point tested, which is the blocking object if there was one, and its spread jumps to
    // the maximum.
    u.Blocked = true;
    if (std::fabs(u.Speed) > u.AccelForward) {
        if (last != 0 && Crushable(sim.map.MapObjects[size_t(last)])) CrushObject(sim, events, u, last);
        u.Dispersion = u.DispersionMax;
    }
    u.Speed = 0;
}

}  // namespace

void AimTurretAtCursor(BattleSim& sim) {
    const int16_t p = sim.battle.PlayerParticipant;
    Tank* t = PlayerTankOf(sim);
    if (!t) return;
    const float rate = t->TurretTurnRate;
    // The target is the angle from the tank's screen position to the mouse.
    sim.TurretAimTarget = PointAngle(t->X - sim.map.CameraX, t->Y - sim.map.CameraY, float(sim.input.MouseX),
                                     float(sim.input.MouseY));
    const float target = sim.TurretAimTarget;
    // Within one turn step of the target, neither branch turns. With the turret at 6.0 and the
    // target at 0.5, the gap of 5.5 is at least pi, so the turn crosses 2 pi.
    if (t->TurretAngle - rate > target) {
        if (t->TurretAngle - target >= kPi)
            TurnTurretLeft(sim, p);  // the short way is across 2 pi
        else
            TurnTurretRight(sim, p);
    } else if (!(rate + t->TurretAngle >= target)) {
        if (target - t->TurretAngle >= kPi)
            TurnTurretRight(sim, p);  // the short way is across 0
        else
            TurnTurretLeft(sim, p);
    }
    // Setting Driven sends the tank through MoveTank on every later tick.
    t->Driven = true;
}

void UpdateTanks(BattleSim& sim, BattleEvents& events) {
    for (size_t a = 1; a < sim.tanks.Tanks.size(); ++a) {
        {
            Tank& t = sim.tanks.Tanks[a];
            if (t.IsBot != 0) {
                if (t.Destroyed)
                    Brake(sim, t.ParticipantIndex);
                else
                    BotTick(sim, events, int16_t(a));
            }
        }
        Tank& t = sim.tanks.Tanks[a];
        // A tank never driven or turned, or destroyed, only settles its aim.
        if ((!t.Driven && !t.HullTurned) || t.Destroyed) {
            if (t.Dispersion - t.AimConvergence >= t.DispersionMin)
                t.Dispersion -= t.AimConvergence;
            else
                t.Dispersion = t.DispersionMin;
            continue;
        }
        MoveTank(sim, events, a);
    }
}

void CrushObject(BattleSim& sim, BattleEvents& events, const Tank& tank, ObjectIndex object) {
    MapObject& o = sim.map.MapObjects[size_t(object)];
    // Damage is the floor of |Speed| times Mass: speed 1.5 and mass 30 give 45.
    const int32_t damage = FloorInt(double(std::fabs(tank.Speed) * float(tank.Mass)));
    // In Arcade mode a red figure rises from a random spot of the cell.
    auto showText = [&](int32_t value) {
        // Random numbers are drawn only in Arcade mode, so other modes leave the random sequence
        // untouched.
        if (!sim.options.Arcade) return;
        const float r1 = sim.random.Next(), r2 = sim.random.Next();
        AddEffect(sim, std::to_string(value), o.X + r1 * 12, o.Y + r2 * 6, 64, 9, 255, 0, 0);
    };
    // With 50 hit points, a hit of 45 leaves 5 and shows 45. With 40, the object is destroyed and
    // the figure shown is 40, the hit points it had.
    if (o.HitPoints - damage > 0) {
        o.HitPoints = int16_t(o.HitPoints - damage);
        o.DamageStage = DamageStage(sim.map, object);
        events.RedrawCell(object);
        showText(damage);
    } else {
        o.DamageStage = 0;
        showText(o.HitPoints);
        DestroyObject(sim, events, object);
    }
}

void UpdateSpotting(BattleSim& sim) {
    auto& tanks = sim.tanks.Tanks;
    for (size_t i = 1; i < tanks.size(); ++i) {
        // Element 0 of SeenTanks is kept as the placeholder.
        tanks[i].SeenTanks.assign(1, 0);
        if (tanks[i].Destroyed) continue;
        for (size_t j = 1; j < tanks.size(); ++j) {
            if (j == i || tanks[j].Destroyed || tanks[j].Team == tanks[i].Team) continue;
            if (PointDistance(tanks[i].X, tanks[i].Y, tanks[j].X, tanks[j].Y) < float(tanks[i].ViewRange)) {
                tanks[i].SeenTanks.push_back(int16_t(j));
                // Each sighting restarts the target's countdown at full. A target with a higher
                // index than the spotter is counted down later in this tick; one with a lower
                // index is not.
                tanks[j].SpottedCountdown = tanks[j].SpottedTicks;
            }
        }
        // A destroyed tank never reaches this, so its countdown stays where it was.
        if (tanks[i].SpottedCountdown != 0) tanks[i].SpottedCountdown = int16_t(tanks[i].SpottedCountdown - 1);
    }
}

void ReloadTick(BattleSim& sim) {
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        Tank& t = sim.tanks.Tanks[i];
        // A tank that is destroyed, has no shells left or already holds a loaded shell does not
        // reload.
        if (t.Destroyed || t.Ammo <= 0 || t.Loaded) continue;
        // Loading takes ReloadTicks + 1 ticks: with 3, the counter reaches 1, 2 and 3, and the
        // shell is loaded on the fourth tick, taken from Ammo.
        if (t.ReloadCounter < t.ReloadTicks) {
            t.ReloadCounter = int16_t(t.ReloadCounter + 1);
        } else {
            t.ReloadCounter = 0;
            t.Loaded = true;
            t.Ammo = int16_t(t.Ammo - 1);
        }
    }
}

}  // namespace ironfield
