/*
 * Bot fighting rules built on the ordinary tank actions. ClearObstacle reacts to the object that
 * last stopped the tank, NearestEnemy picks a target from spotted and seen tanks, and EngageEnemy
 * aims, fires and backs off. The turn helpers pick a direction with TurnIncreases.
 */
#include "bots/bot_combat.h"

#include "battle/battle_sim.h"
#include "bots/bot_turning.h"
#include "tanks/actions.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

// A high-explosive burst this close would hurt the bot itself.
constexpr float kSelfDangerFactor = 5;

void TurnHullToward(BattleSim& sim, int16_t p, float current, float wanted) {
    if (TurnIncreases(current, wanted))
        TurnHullLeft(sim, p);
    else
        TurnHullRight(sim, p);
}

void TurnTurretToward(BattleSim& sim, int16_t p, float current, float wanted) {
    if (TurnIncreases(current, wanted))
        TurnTurretLeft(sim, p);
    else
        TurnTurretRight(sim, p);
}

bool IsShootThrough(const MapObject& o) { return o.StopsShells && o.Destructible && o.Crushable; }

}  // namespace

bool ClearObstacle(BattleSim& sim, BattleEvents& events, Tank& t) {
    const MapObject& obstacle = t.LastObstacle;
    // Nothing happens unless the tank is stuck (CanMove or CouldMove false) against an object that
    // blocks tanks.
    if ((t.CanMove && t.CouldMove) || !obstacle.BlocksTanks) return false;
    const int16_t p = t.ParticipantIndex;
    // A crushable obstacle makes the tank reverse even when it then goes unshot and false is
    // returned.
    if (obstacle.Crushable) Reverse(sim, p);
    if (!IsShootThrough(obstacle)) return false;
    // The aim point is 12 pixels into the obstacle's cell from its corner.
    const float toObstacle =
        PointAngle(t.X, t.Y, float(obstacle.CellX * kCellSize + 12), float(obstacle.CellY * kCellSize + 12));
    if (!Aligned(t.TurretAngle, toObstacle, t.HullTurnRate)) {
        // The turret turns with the hull, so the hull turns until the gun bears.
        TurnHullToward(sim, p, t.TurretAngle, toObstacle);
        return true;
    }
    // Shell type 1 always fires; other types first weigh the tank's own damage against five times
    // its distance to the obstacle.
    if (t.ShellType == 1) {
        Fire(sim, events, p);
    } else if (float(t.Damage) - kSelfDangerFactor * PointDistance(t.X, t.Y, obstacle.X, obstacle.Y) > 0) {
        // With damage 300, an obstacle 40 pixels away gives 300 - 200 > 0, so the bot backs off;
        // at 70 pixels, 300 - 350 is negative and it fires.
        Reverse(sim, p);
    } else {
        Fire(sim, events, p);
    }
    return true;
}

int16_t NearestEnemy(const BattleSim& sim, const Tank& t, float& distance) {
    const auto& tanks = sim.tanks.Tanks;
    // Starting at the search radius admits only tanks strictly nearer, and leaves distance at 1500
    // when none qualify.
    float best = kBotSearchRadius;
    int16_t target = 0;
    for (size_t k = 1; k < tanks.size(); ++k) {
        const Tank& other = tanks[k];
        // First loop: enemies of other teams whose SpottedCountdown is running.
        if (other.Destroyed || other.Team == t.Team || other.SpottedCountdown == 0) continue;
        const float d = PointDistance(t.X, t.Y, other.X, other.Y);
        if (d < best) {
            best = d;
            target = int16_t(k);
        }
    }
    // Second loop: the tank's own SeenTanks from slot 1; on a tie, the earlier find is kept.
    for (size_t i = 1; i < t.SeenTanks.size(); ++i) {
        const int16_t g = t.SeenTanks[i];
        if (g < 1 || size_t(g) >= tanks.size() || tanks[size_t(g)].Destroyed) continue;
        const float d = PointDistance(t.X, t.Y, tanks[size_t(g)].X, tanks[size_t(g)].Y);
        if (d < best) {
            best = d;
            target = g;
        }
    }
    distance = best;
    return target;
}

bool EngageEnemy(BattleSim& sim, BattleEvents& events, int16_t tank) {
    Tank& t = sim.tanks.Tanks[size_t(tank)];
    float best = 0;
    const int16_t target = NearestEnemy(sim, t, best);
    if (target == 0) return false;
    const int16_t p = t.ParticipantIndex;
    const Tank& enemy = sim.tanks.Tanks[size_t(target)];
    const float bearing = PointAngle(t.X, t.Y, enemy.X, enemy.Y);
    // The turret's tolerance is its turn step widened by the gun's dispersion.
    if (Aligned(t.TurretAngle, bearing, t.TurretTurnRate + t.Dispersion)) {
        // Hold fire while the nearest tank in the cone is a friend.
        const int16_t inCone = AimTarget(sim, tank);
        if (inCone == 0 || (SeesTank(sim, tank, inCone) && sim.tanks.Tanks[size_t(inCone)].Team != t.Team))
            Fire(sim, events, p);
    } else {
        TurnTurretToward(sim, p, t.TurretAngle, bearing);
    }
    // The hull turns toward the enemy in the same tick, whatever the turret did.
    if (!Aligned(t.HullAngle, bearing, t.HullTurnRate)) TurnHullToward(sim, p, t.HullAngle, bearing);
    if (best < kBotBackOffDistance) Reverse(sim, p);
    // Returning true for any target keeps BotTick from also driving to the route point.
    return true;
}

}  // namespace ironfield
