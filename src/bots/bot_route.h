#pragma once
// A bot's travel along its route points: choosing a route, steering and
// throttling toward the current point, and moving on when it is reached.
#include <cstdint>

namespace ironfield {

struct BattleSim;
struct BotWaypoint;
struct Tank;

// The point a bot steers to; an index that names no point gives the blank slot,
// whose centre is (12, 12).
const BotWaypoint& RoutePointOf(const BattleSim& sim, int16_t index);

// Pixels from the tank to the centre of route point `index`.
float DistanceToRoutePoint(const BattleSim& sim, const Tank& t, int16_t index);

// Without a route or a point, the nearest point of a route other than the one
// just ended, and that point's route.
void ChooseRoute(const BattleSim& sim, Tank& t);

// Steer toward the current point (the turret toward the angle recorded there)
// and throttle: brake when the next step would carry the tank farther than `d0`.
void TravelToPoint(BattleSim& sim, Tank& t, float d0);

// The point is reached: the next point of the route, or none at its end.
void ArriveAtPoint(BattleSim& sim, Tank& t);

}  // namespace ironfield
