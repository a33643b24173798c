/*
 * Makes one bot's decision per tick, trying the route, arrival, obstacle and combat rules in turn;
 * the first rule that acts ends the turn.
 */
#include "bots/bot_behaviour.h"

#include "battle/battle_sim.h"
#include "bots/bot_combat.h"
#include "bots/bot_route.h"

namespace ironfield {

namespace {

constexpr int16_t kBotDriving = 1;

}  // namespace

void BotTick(BattleSim& sim, BattleEvents& events, int16_t tank) {
    // An index outside Tanks, including 0, is ignored.
    if (tank < 1 || size_t(tank) >= sim.tanks.Tanks.size()) return;
    Tank& t = sim.tanks.Tanks[size_t(tank)];
    if (t.BotState != kBotDriving) return;
    // Measured to the point held before any new choice below.
    const float d0 = DistanceToRoutePoint(sim, t, t.BotPoint);
    ChooseRoute(sim, t);
    // A bot still left with no point after ChooseRoute also goes through arrival, which asks its
    // route for the next point.
    if (d0 < kBotArrivalDistance || t.BotPoint == 0) return ArriveAtPoint(sim, t);
    if (ClearObstacle(sim, events, t)) return;
    if (EngageEnemy(sim, events, tank)) return;
    TravelToPoint(sim, t, d0);
}

}  // namespace ironfield
