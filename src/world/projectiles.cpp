/*
 * Moves and resolves shells once per tick. UpdateProjectiles advances each active shell, sends it
 * against the map cell it is in and then against every tank, and finally drops spent shells while
 * keeping element 0. RandomDamage draws the damage around the shell's nominal value. A map hit may
 * destroy the object, pass on reduced damage or burst for high-explosive shooters. A tank hit
 * updates participant statistics, base capture counters and, through CountKill, team scores. Every
 * hit or miss shows a floating number or message through AddEffect.
 */
#include "world/projectiles.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/destruction.h"
#include "world/geometry.h"
#include "world/map_lookup.h"

namespace ironfield {

namespace {

// Lifetime in ticks and size of the floating damage texts.
constexpr int16_t kTextLifetime = 64;
constexpr int16_t kTextSize = 9;

struct Miss {
    const char* text;
    // Subtracted from the shell's x so that the message starts left of the impact.
    float offset;
};
// Shown when a shell does not get through the armour of the side it strikes.
constexpr Miss kMisses[5] = {
    {"Как так, не пробил?!", 125}, {"Кажется, не пробили", 120}, {"Броня не пробита", 100},
    {"Снаряд не нанес повреждений", 145}, {"Не пробил", 60},
};

int16_t RandomDamage(Random& random, const Projectile& shell, float armour = 0) {
    const float r = random.Next();
    // Nominal damage plus a share of the spread centred on zero, minus armour, rounded with halves
    // to even: damage 100, spread 20, draw 0.75 and armour 30 give 100 + 5 - 30 = 75.
    return int16_t(RoundHalfEven(double(float(shell.Damage) + (r - 0.5f) * float(shell.DamageSpread) - armour)));
}

Team* TeamAt(BattleSim& sim, int16_t t) {
    // Null for team 0 or for an index past the list, so callers skip the score.
    return t > 0 && size_t(t) < sim.battle.Teams.size() ? &sim.battle.Teams[size_t(t)] : nullptr;
}

// The kind of shell the shooter's tank fires: 1 armour-piercing, 2 high-explosive.
int16_t ShellTypeOf(BattleSim& sim, int16_t owner) {
    const Tank* tank = TankOfParticipant(sim, owner);
    return tank ? tank->ShellType : int16_t(0);
}

bool FiresHighExplosive(BattleSim& sim, int16_t owner) { return ShellTypeOf(sim, owner) == 2; }

// The shell against the map cell it has entered.
void HitObject(BattleSim& sim, BattleEvents& events, size_t i) {
    Projectile& shell = sim.Projectiles[i];
    // ObjectAtCell adds the camera to a view pixel, so the camera is first taken off the shell's
    // map position; the result is the object of the shell's own cell.
    const ObjectIndex k = ObjectAtCell(sim.map, float(RoundHalfEven(double(shell.X - sim.map.CameraX))),
                                       float(RoundHalfEven(double(shell.Y - sim.map.CameraY))));
    if (k < 1) return;
    // Empty cells (-1 or 0), and objects that do not both stop shells and break, let the shell fly
    // on without any burst.
    if (!(sim.map.MapObjects[size_t(k)].StopsShells && sim.map.MapObjects[size_t(k)].Destructible)) return;
    Participant* shooter = ParticipantAt(sim, shell.Owner);
    const int16_t dmg = RandomDamage(sim.random, shell);
    // A draw below 1 stops the shell without touching the object.
    if (dmg < 1) {
        shell.Active = false;
    } else {
        MapObject& o = sim.map.MapObjects[size_t(k)];
        o.HitPoints = int16_t(o.HitPoints - dmg);
        // An object that survives shows "damage/remaining" in yellow, gets its new damage overlay
        // and a redraw, and absorbs the shell.
        if (o.HitPoints > 0) {
            if (shooter) shooter->ObjectDamage += float(dmg);
            AddEffect(sim, std::to_string(dmg) + "/" + std::to_string(o.HitPoints), shell.X, shell.Y, kTextLifetime,
                      kTextSize, 255, 255, 0);
            o.DamageStage = DamageStage(sim.map, k);
            events.RedrawCell(k);
            shell.Active = false;
        } else {
            const int16_t overkill = int16_t(-o.HitPoints);
            if (shooter) shooter->ObjectDamage += float(dmg + overkill);
            AddEffect(sim, std::to_string(dmg), shell.X, shell.Y, kTextLifetime, kTextSize, 255, 0, 0);
            DestroyObject(sim, events, k);
            // Taken again by index, which stays valid even if DestroyObject grows sim.Projectiles.
            Projectile& s = sim.Projectiles[i];
            // The shell flies on with the excess taken off both damage and spread. It stays active
            // while damage minus half the spread is positive: damage 50, spread 10 and overkill 5
            // leave 45 and 5, and 42.5 > 0.
            s.Damage = int16_t(s.Damage - overkill);
            s.DamageSpread = int16_t(s.DamageSpread - overkill);
            s.Active = float(s.Damage) - float(s.DamageSpread) / 2 > 0;
        }
    }
    // A high-explosive shooter bursts at the cell with the drawn damage and stops the shell. This
    // also happens after a draw below 1 or a shot that destroyed the object.
    if (FiresHighExplosive(sim, sim.Projectiles[i].Owner)) {
        BurstAt(sim, events, k, dmg, sim.Projectiles[i].Owner);
        sim.Projectiles[i].Active = false;
    }
}

// A tank killed by a shell: statistics and scores of the shooter's side.
void CountKill(BattleSim& sim, const Tank& victim, int16_t owner) {
    Participant* o = ParticipantAt(sim, owner);
    Participant* v = ParticipantAt(sim, victim.ParticipantIndex);
    if (!o) return;
    Team* team = TeamAt(sim, o->Team);
    // A victim on the shooter's side costs that side the victim's point value, never taking the
    // score below zero. Any other victim, including one without a participant, counts as a kill.
    if (v && v->Team == o->Team) {
        o->AllyKills = int16_t(o->AllyKills + 1);
        if (team) {
            team->Score -= float(victim.PointValue);
            if (team->Score <= 0) team->Score = 0;
        }
    } else {
        o->Kills = int16_t(o->Kills + 1);
        if (team) {
            team->Kills = int16_t(team->Kills + 1);
            team->Score += float(victim.PointValue);
        }
    }
}

// The shell against every tank but the shooter's; it is checked against all of them
// even once deactivated.
void HitTanks(BattleSim& sim, size_t i) {
    auto& tanks = sim.tanks.Tanks;
    for (size_t j = 1; j < tanks.size(); ++j) {
        Projectile& shell = sim.Projectiles[i];
        Tank& tank = tanks[j];
        if (tank.ParticipantIndex == shell.Owner) continue;
        // A hit means the shell's centre lies within the tank's Size of the tank's centre.
        if (!(PointDistance(tank.X, tank.Y, shell.X, shell.Y) < float(tank.Size))) continue;
        const int16_t side = HitSide(shell.Angle, tank.HullAngle);
        // HitSide 3 selects front armour, 4 rear armour, and any other value side armour.
        const int16_t armour = side == 3 ? tank.ArmorFront : side == 4 ? tank.ArmorRear : tank.ArmorSide;
        const int16_t dmg = RandomDamage(sim.random, shell, float(armour));
        if (dmg < 1) {
            // A shell that does not get through shows one of five random messages in cyan and is
            // marked spent.
            const Miss& miss = kMisses[RandomInt(sim.random, 1, 5) - 1];
            AddEffect(sim, miss.text, shell.X - miss.offset, shell.Y, kTextLifetime, kTextSize, 0, 255, 255);
            shell.Active = false;
            continue;
        }
        const bool wasDestroyed = tank.Destroyed;
        // A wreck loses no hit points and credits no statistics, but still shows the number and
        // the crash sprite below.
        if (!wasDestroyed) {
            tank.HitPoints = int16_t(tank.HitPoints - dmg);
            if (Participant* shooter = ParticipantAt(sim, shell.Owner)) shooter->TankDamage += float(dmg);
            if (Participant* victim = ParticipantAt(sim, tank.ParticipantIndex)) victim->DamageFromTanks += float(dmg);
            // A hit interrupts the capture of every base near the tank.
            for (size_t b = 1; b < sim.map.Bases.size(); ++b) {
                Base& base = sim.map.Bases[b];
                // Distance is measured to the base cell's centre, 12 pixels in from its corner.
                // Within 250 pixels the tank's team counter is zeroed when TeamCounters has that
                // index.
                const float d = PointDistance(float(base.CellX * kCellSize + 12), float(base.CellY * kCellSize + 12),
                                              tank.X, tank.Y);
                if (d < 250 && tank.Team >= 0 && size_t(tank.Team) < base.TeamCounters.size())
                    base.TeamCounters[size_t(tank.Team)] = 0;
            }
        }
        AddEffect(sim, std::to_string(dmg), shell.X, shell.Y, kTextLifetime, kTextSize, 255, 0, 0);
        AddSprite(sim, shell.X - 19, shell.Y - 19, "crash_1");
        // The shell stops at a tank that survives or was already a wreck. A killing hit clamps hit
        // points to 0 and credits the kill once, because the tank is then Destroyed.
        if (tank.HitPoints > 0 || wasDestroyed) {
            shell.Active = false;
            continue;
        }
        tank.HitPoints = 0;
        tank.Destroyed = true;
        CountKill(sim, tank, shell.Owner);
        shell.Active = false;
    }
}

}  // namespace

void CreateProjectile(BattleSim& sim, BattleEvents& events, int16_t x, int16_t y, float angle, float speed,
                      float damage, float spread, int16_t owner) {
    try {
        sim.Projectiles.emplace_back();
    } catch (const std::bad_alloc&) {
        if (events.log)
            WriteLog(*events.log, "Ошибка создания снаряда #" + std::to_string(ENOMEM) + ": " + std::strerror(ENOMEM),
                     LogException);
        return;
    }
    Projectile& shell = sim.Projectiles.back();
    shell.X = float(x);
    shell.Y = float(y);
    shell.Angle = angle;
    shell.Speed = speed;
    shell.Damage = int16_t(RoundHalfEven(double(damage)));
    shell.DamageSpread = int16_t(RoundHalfEven(double(spread)));
    shell.Active = true;
    shell.Owner = owner;
    // Each created shell reports its owner and the owner's shell type, 0 when the owner has no
    // tank.
    events.shots.push_back({owner, ShellTypeOf(sim, owner)});
}

void UpdateProjectiles(BattleSim& sim, BattleEvents& events) {
    for (size_t i = 1; i < sim.Projectiles.size(); ++i) {
        if (!sim.Projectiles[i].Active) continue;
        Projectile& shell = sim.Projectiles[i];
        // Angle 0 flies toward larger y: sin drives x and cos drives y.
        shell.X = shell.X + shell.Speed * std::sin(shell.Angle);
        shell.Y = shell.Y + shell.Speed * std::cos(shell.Angle);
        // The playfield ends at the top-left corner of the last cell, so MapWidth 100 gives 2500
        // pixels. A shell past it shows a drawn damage in green and stops.
        const float right = float(sim.map.MapWidth * kCellSize), bottom = float(sim.map.MapHeight * kCellSize);
        if (!(shell.X >= 0 && shell.X <= right && shell.Y >= 0 && shell.Y <= bottom)) {
            const int16_t dmg = RandomDamage(sim.random, shell);
            AddEffect(sim, std::to_string(dmg), shell.X + 1, shell.Y + 1, kTextLifetime, kTextSize, 0, 255, 0);
            shell.Active = false;
        } else {
            HitObject(sim, events, i);
        }
        // Tanks are tested even for a shell that the edge or a map object stopped in this tick.
        HitTanks(sim, i);
    }
    // A spent shell is skipped by every later step and nothing refers to a shell by its
    // place, so dropping the spent ones (keeping the order of the rest) changes no result.
    // It empties the list when no shell flies, and keeps a long battle of steady firing
    // from growing it without end.
    auto& shells = sim.Projectiles;
    shells.erase(std::remove_if(shells.begin() + 1, shells.end(), [](const Projectile& s) { return !s.Active; }),
                 shells.end());
}

}  // namespace ironfield
