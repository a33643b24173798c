/*
 * Moves a bot along its route points. ChooseRoute picks a point when the bot has none,
 * TravelToPoint steers and throttles toward that point's cell centre, and ArriveAtPoint moves on
 * to the next point of the route. An index outside the point list reads as a blank point.
 */
#include "bots/bot_route.h"

#include <cmath>

#include "battle/battle_sim.h"
#include "bots/bot_turning.h"
#include "tanks/actions.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

float CentreOf(int16_t cell) { return float(cell * kCellSize + 12); }

BotWaypoint* WritablePoint(BattleSim& sim, int16_t index) {
    auto& points = sim.bots.BotWaypoints;
    return index >= 0 && size_t(index) < points.size() ? &points[size_t(index)] : nullptr;
}

}  // namespace

const BotWaypoint& RoutePointOf(const BattleSim& sim, int16_t index) {
    // One shared blank point answers every index outside the list.
    static const BotWaypoint kBlank{};
    const auto& points = sim.bots.BotWaypoints;
    return index >= 0 && size_t(index) < points.size() ? points[size_t(index)] : kBlank;
}

float DistanceToRoutePoint(const BattleSim& sim, const Tank& t, int16_t index) {
    const BotWaypoint& point = RoutePointOf(sim, index);
    return PointDistance(t.X, t.Y, CentreOf(point.CellX), CentreOf(point.CellY));
}

void ChooseRoute(const BattleSim& sim, Tank& t) {
    // A bot keeps its route and point until either is 0.
    if (t.BotRoute != 0 && t.BotPoint != 0) return;
    // The previous point goes to NearestPointOffRoute, and the route is then taken from the chosen
    // point.
    t.BotPoint = NearestPointOffRoute(sim.bots, t.X, t.Y, t.BotPreviousPoint);
    t.BotRoute = RoutePointOf(sim, t.BotPoint).Route;
}

void TravelToPoint(BattleSim& sim, Tank& t, float d0) {
    const int16_t p = t.ParticipantIndex;
    const BotWaypoint& point = RoutePointOf(sim, t.BotPoint);
    const float cx = CentreOf(point.CellX), cy = CentreOf(point.CellY);
    const float heading = PointAngle(t.X, t.Y, cx, cy);
    if (!Aligned(t.HullAngle, heading, t.HullTurnRate)) {
        // The turret is turned only in ticks when the hull is still turning.
        if (TurnIncreases(t.HullAngle, heading))
            TurnHullLeft(sim, p);
        else
            TurnHullRight(sim, p);
        // The turret takes the bearing the recording tank had here.
        if (TurnIncreases(t.TurretAngle, point.TurretAngle))
            TurnTurretLeft(sim, p);
        else
            TurnTurretRight(sim, p);
    }
    // Predicts one tick at the current speed: a hull angle of 0 points along +Y, so X moves by sin
    // and Y by cos.
    const float nextX = t.X + t.Speed * std::sin(t.HullAngle);
    const float nextY = t.Y + t.Speed * std::cos(t.HullAngle);
    if (PointDistance(nextX, nextY, cx, cy) > d0) {
        // Heading away: shed speed, keeping the engine pulling.
        if (t.Speed - t.BrakeDecel >= 0) {
            // With speed 3 and BrakeDecel 1, the speed drops to 2 and the engine still pulls; with
            // speed 0.5, the tank stops at 0 and no acceleration is asked.
            t.Speed -= t.BrakeDecel;
            Accelerate(sim, p);
        } else {
            t.Speed = 0;
        }
        return;
    }
    Accelerate(sim, p);
}

void ArriveAtPoint(BattleSim& sim, Tank& t) {
    t.BotPreviousPoint = t.BotPoint;
    // The Targeted mark moves from the reached point to the newly chosen one.
    if (BotWaypoint* reached = WritablePoint(sim, t.BotPreviousPoint)) reached->Targeted = false;
    t.BotPoint = NextRoutePoint(sim.bots, t.BotRoute, t.BotPreviousPoint);
    if (BotWaypoint* next = WritablePoint(sim, t.BotPoint)) next->Targeted = true;
}

}  // namespace ironfield
