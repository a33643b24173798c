/*
 * Applies driving verbs to a participant's tank: hull and turret turns, throttle, reverse, brake
 * and firing, plus queries for the nearest tank in the aim cone and for what a tank saw. Each verb
 * finds the tank with TankOfParticipant; the turns, Accelerate and Reverse skip destroyed tanks
 * through LiveTank, while Brake and Fire do not check Destroyed. Turning widens the shot spread up
 * to its maximum, and a shot sets it to the maximum and unloads the gun. The verbs set the
 * HullTurned and Driven flags for other code to read.
 */
#include "tanks/actions.h"

#include <cmath>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/geometry.h"
#include "world/projectiles.h"

namespace ironfield {

namespace {

// The tank a driving action acts on; destroyed tanks do not turn or throttle.
Tank* LiveTank(BattleSim& sim, int16_t p) {
    Tank* tank = TankOfParticipant(sim, p);
    return tank && !tank->Destroyed ? tank : nullptr;
}

void TurnHull(BattleSim& sim, int16_t p, float sign) {
    Tank* t = LiveTank(sim, p);
    if (!t) return;
    // A sign of +1 turns left, -1 right, by the tank's full per-tick rate.
    t->HullAngle = TurnAngleBy(t->HullAngle, sign * t->HullTurnRate);
    // The turret keeps its bearing relative to the hull.
    t->TurretAngle = TurnAngleBy(t->TurretAngle, sign * t->HullTurnRate);
    // Turning the hull adds DispersionHullTurn to the spread, capped at DispersionMax.
    GrowDispersion(*t, t->DispersionHullTurn);
    t->HullTurned = true;
}

void TurnTurret(BattleSim& sim, int16_t p, float sign) {
    Tank* t = LiveTank(sim, p);
    if (!t) return;
    t->TurretAngle = TurnAngleBy(t->TurretAngle, sign * t->TurretTurnRate);
    // Unlike a hull turn, a turret turn sets no flag.
    GrowDispersion(*t, t->DispersionTurretTurn);
}

}  // namespace

float TurnAngleBy(float angle, float delta) {
    const float turned = angle + delta;
    // For example, 6.2 turned by 0.1 gives 6.3, past 2 pi, so the result is 0; 0.05 turned by -0.1
    // gives -0.05, so the result is kTwoPi.
    if (delta >= 0) return turned <= kTwoPi ? turned : 0.0f;
    return turned >= 0 ? turned : kTwoPi;
}

void GrowDispersion(Tank& tank, float growth) {
    const float d = tank.Dispersion + growth;
    tank.Dispersion = d > tank.DispersionMax ? tank.DispersionMax : d;
}

void TurnHullLeft(BattleSim& sim, int16_t p) { TurnHull(sim, p, 1.0f); }
void TurnHullRight(BattleSim& sim, int16_t p) { TurnHull(sim, p, -1.0f); }
void TurnTurretLeft(BattleSim& sim, int16_t p) { TurnTurret(sim, p, 1.0f); }
void TurnTurretRight(BattleSim& sim, int16_t p) { TurnTurret(sim, p, -1.0f); }

void Accelerate(BattleSim& sim, int16_t p) {
    Tank* t = LiveTank(sim, p);
    if (!t) return;
    // The speed stops below the limit rather than being raised to it.
    if (!(t->Speed + t->AccelForward >= t->MaxSpeedForward)) t->Speed += t->AccelForward;
    t->Driven = true;
}

void Reverse(BattleSim& sim, int16_t p) {
    Tank* t = LiveTank(sim, p);
    if (!t) return;
    const float s = t->Speed - t->AccelBackward;
    // Reaching the backward limit sets the speed to 0 instead of holding it there: -1.2 minus 0.12
    // is -1.32, at or below -1.3, so the speed becomes 0.
    t->Speed = s <= -t->MaxSpeedBackward ? 0.0f : s;
    t->Driven = true;
}

void Brake(BattleSim& sim, int16_t p) {
    // Destroyed bots are braked to rest too.
    Tank* t = TankOfParticipant(sim, p);
    if (!t) return;
    const float s = t->Speed - t->BrakeDecel;
    // Braking only brings speed down to 0 from above; any negative speed goes straight to 0, since
    // subtracting BrakeDecel keeps it negative.
    t->Speed = s > 0 ? s : 0.0f;
    t->Driven = true;
}

void Fire(BattleSim& sim, BattleEvents& events, int16_t p) {
    Tank* t = TankOfParticipant(sim, p);
    if (!t || t->Ammo <= 0 || !t->Loaded) return;
    const float r = sim.random.Next();
    // The shot deviates from the turret angle by (r - 0.5) times twice the spread: with r 0.75 and
    // Dispersion 0.04 it leaves 0.02 radians off the turret angle.
    const float angle = (r - 0.5f) * t->Dispersion * 2.0f + t->TurretAngle;
    // The muzzle point is reached from the tank's centre to the turret pivot, rotated with the
    // hull, then to the muzzle, rotated with the turret; x uses sin and y uses cos.
    const float x = float(t->PivotDistance) * std::sin(t->PivotAngle + t->HullAngle) + t->X +
                    float(t->MuzzleDistance) * std::sin(t->MuzzleAngle + t->TurretAngle);
    const float y = float(t->PivotDistance) * std::cos(t->PivotAngle + t->HullAngle) + t->Y +
                    float(t->MuzzleDistance) * std::cos(t->MuzzleAngle + t->TurretAngle);
    CreateProjectile(sim, events, int16_t(RoundHalfEven(x)), int16_t(RoundHalfEven(y)), angle, t->ShellSpeed,
                     float(t->Damage), float(t->DamageSpread), t->ParticipantIndex);
    t->Loaded = false;
    // After a shot the spread jumps to its maximum, and the gun is unloaded until Loaded is set
    // again.
    t->Dispersion = t->DispersionMax;
}

void ClearTanks(BattleSim& sim) {
    // Only element 0 survives, reset to a blank Tank.
    sim.tanks.Tanks.resize(1);
    sim.tanks.Tanks[0] = Tank{};
    sim.battle.PlayerParticipant = 0;
}

int16_t AimTarget(const BattleSim& sim, int16_t t) {
    const auto& tanks = sim.tanks.Tanks;
    // Index 0 and indexes past the end have no aim target.
    if (t < 1 || size_t(t) >= tanks.size()) return 0;
    const Tank& me = tanks[size_t(t)];
    // Tanks at a distance of 9999 or more are never chosen.
    float best = 9999.0f;
    int16_t result = 0;
    const float low = me.TurretAngle - me.Dispersion / 2;
    const float high = me.Dispersion / 2 + me.TurretAngle;
    for (size_t c = 1; c < tanks.size(); ++c) {
        if (c == size_t(t)) continue;
        const Tank& other = tanks[c];
        bool inCone = false;
        // Seven points on a circle of radius 40 around the other tank, at angles 0 to 6 radians;
        // the tank counts as in the cone when any point's bearing lies strictly between the cone's
        // bounds.
        for (int k = 0; k <= 6; ++k) {
            const float px = other.X + 40.0f * float(std::sin(double(k)));
            const float py = other.Y + 40.0f * float(std::cos(double(k)));
            const float w = PointAngle(me.X, me.Y, px, py);
            if (low < w && w < high) inCone = true;
        }
        if (!inCone) continue;
        const float d = PointDistance(me.X, me.Y, other.X, other.Y);
        // Strictly nearer wins, so on equal distances the lower index is kept.
        if (d < best) {
            best = d;
            result = int16_t(c);
        }
    }
    return result;
}

bool SeesTank(const BattleSim& sim, int16_t t, int16_t other) {
    const auto& tanks = sim.tanks.Tanks;
    if (t < 1 || size_t(t) >= tanks.size()) return false;
    const auto& seen = tanks[size_t(t)].SeenTanks;
    // The scan starts at 1, so element 0 of SeenTanks is never matched.
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] == other) return true;
    return false;
}

}  // namespace ironfield
