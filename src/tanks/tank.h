#pragma once
// One record serves both the catalogue and the battle's tanks: a tank is born as
// a whole copy of its catalogue entry and is independent of it from then on.
// Rates are per logic tick; angles are radians measured from straight down (+y)
// toward +x, so an angle a points along (sin a, cos a).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "world/map_model.h"

namespace ironfield {

// One point of a hull or turret outline; points are used in consecutive pairs,
// and a pair's colour is kept on its first point.
struct ShapePoint {
    bool Collide = false;  // hull: tested against map cells; turret: a point of the gun
    bool Track = false;    // hull: samples the ground and ends a track-mark line
    float Angle = 0;       // from the centre (hull) or the pivot (turret), added to that part's angle
    float Radius = 0;
    ironfield::Color Color = 0;  // kept with the catalogue; outlines are drawn in the team colour

    bool operator==(const ShapePoint&) const = default;
};

// A turret detail drawn as a circle.
struct DetailPoint {
    float Angle = 0;  // added to the turret angle
    int16_t Distance = 0;
    int16_t Width = 0;
    bool FromPivot = false;  // placed from the turret pivot rather than the tank centre

    bool operator==(const DetailPoint&) const = default;
};

struct Tank {
    float X = 0;
    float Y = 0;
    float TypeFactor = 0;  // kept per type; no rule reads it
    std::vector<ShapePoint> HullShape;
    std::vector<ShapePoint> TurretShape;
    float MuzzleAngle = 0;
    int16_t MuzzleDistance = 0;  // 0: shells start at the pivot
    std::vector<DetailPoint> DetailPoints;
    int16_t Size = 0;
    float HullAngle = 0;    // kept in [0, 2 pi]
    float TurretAngle = 0;  // absolute, kept in [0, 2 pi]
    float PivotAngle = 0;   // turret pivot seen from the centre, added to the hull angle
    int16_t PivotDistance = 0;
    std::string PlayerName;  // empty in the catalogue
    bool Loaded = false;
    int16_t ReloadCounter = 0;
    int16_t ReloadTicks = 0;
    float ShellSpeed = 0;
    int16_t Damage = 0;
    int16_t DamageSpread = 0;  // width of the damage range, centred on Damage
    bool HullTurned = false;   // latch for the whole battle
    int16_t ArmorFront = 0;
    int16_t ArmorSide = 0;
    int16_t ArmorRear = 0;
    int16_t ArmorExtra = 0;  // kept per type; hits read only the other three
    float TurretTurnRate = 0;
    float MaxSpeedForward = 0;
    float MaxSpeedBackward = 0;  // stored positive
    float AccelForward = 0;
    float AccelBackward = 0;
    float Speed = 0;  // signed along the hull; negative when reversing
    float BrakeDecel = 0;
    float HullTurnRate = 0;
    int16_t Mass = 0;
    std::vector<int16_t> SeenTanks;  // indices in Tanks; element 0 is a placeholder
    int16_t ViewRange = 0;
    int16_t SpottedTicks = 0;
    int16_t SpottedCountdown = 0;
    bool Destroyed = false;
    int16_t MaxHitPoints = 0;
    int16_t PointValue = 0;
    int16_t HitPoints = 0;  // in the catalogue: the starting hit points
    float Dispersion = 0;   // shots leave within +-Dispersion of the turret angle
    float DispersionHullTurn = 0;
    float DispersionTurretTurn = 0;
    float AimConvergence = 0;
    float DispersionMax = 0;
    float DispersionMin = 0;
    int16_t Ammo = 0;  // not counting a loaded shell
    int16_t ShellType = 0;  // 1 armour-piercing, 2 high-explosive
    int16_t IsBot = 0;      // nonzero: driven by the bot rules
    int16_t BotState = 0;   // 1 driven by the bot rules, 2 frozen, 0 not a bot
    int16_t BotRoute = 0;
    int16_t BotPoint = 0;
    int16_t BotPreviousPoint = 0;
    std::string FullName;
    std::string ShortName;
    float TerrainFactor = 0;
    bool MarkerShown = false;
    int16_t MarkerSize = 0;
    int32_t MarkerColor = 0;  // kept per type; the marker is drawn in the team colour
    bool Blocked = false;
    bool CanMove = false;
    bool CouldMove = false;
    bool Driven = false;  // latch for the whole battle
    int16_t Team = 0;
    int16_t ParticipantIndex = 0;
    int32_t RecordTag = 0;  // copied into route points recorded at this tank
    MapObject LastObstacle;  // copy of the map object that last blocked the tank

    bool operator==(const Tank&) const = default;
};

using TankType = Tank;

// The catalogue and the battle's tanks.
struct TankState {
    std::array<TankType, 6> TankTypes{};          // entries 1 to 5; entry 0 stays blank
    std::vector<Tank> Tanks = std::vector<Tank>(1);  // element 0 is never a tank (its team is 0)
    int16_t SelectedTankType = 1;                 // the catalogue entry shown on the tank screen

    bool operator==(const TankState&) const = default;
};

}  // namespace ironfield
