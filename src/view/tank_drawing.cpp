/*
 * Draws the battle's tanks on the back buffer: each visible tank as outline segments and circles
 * in its team colour, with its labels, an optional bot debug label and a reload ring, plus aim
 * lines and debug markers. Pivot and Muzzle stay in map pixels, and Along turns an offset into
 * screen pixels by subtracting the camera. TankVisible decides which enemies the player's side may
 * see. DrawTanks draws in tank index order from 1, so later tanks cover earlier ones.
 */
#include "view/tank_drawing.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/text.h"
#include "render/draw.h"
#include "render/raster.h"
#include "view/bot_debug_label.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

constexpr int kTankPen = 3;
constexpr Color kAllyLabel = Rgb(0, 192, 0);
constexpr Color kDestroyedLabel = Rgb(64, 64, 64);
constexpr Color kEnemyLabel = Rgb(255, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

struct Point {
    float x, y;
};

// A point at distance d in direction a from (x, y), on the screen.
Point Along(const BattleSim& sim, float x, float y, float d, float a) {
    // Angle 0 points down the screen, since x uses the sine and y the cosine: d 10 at angle 0
    // gives (x, y + 10) before the camera is taken off.
    return {x + d * std::sin(a) - sim.map.CameraX, y + d * std::cos(a) - sim.map.CameraY};
}

// The turret pivot in map pixels.
Point Pivot(const Tank& t) {
    return {t.X + float(t.PivotDistance) * std::sin(t.PivotAngle + t.HullAngle),
            t.Y + float(t.PivotDistance) * std::cos(t.PivotAngle + t.HullAngle)};
}

Point Muzzle(const Tank& t) {
    const Point q = Pivot(t);
    // The muzzle lies from the pivot along the turret angle plus its own offset angle; the result
    // stays in map pixels.
    return {q.x + float(t.MuzzleDistance) * std::sin(t.TurretAngle + t.MuzzleAngle),
            q.y + float(t.MuzzleDistance) * std::cos(t.TurretAngle + t.MuzzleAngle)};
}

// Consecutive pairs of shape points as separate segments; an odd last point is left out.
void DrawOutline(const BattleSim& sim, Surface& back, const std::vector<ShapePoint>& shape, float x, float y,
                 float baseAngle, Color c) {
    for (size_t i = 0; i + 1 < shape.size(); i += 2) {
        const Point a = Along(sim, x, y, shape[i].Radius, shape[i].Angle + baseAngle);
        const Point b = Along(sim, x, y, shape[i + 1].Radius, shape[i + 1].Angle + baseAngle);
        DrawLine(back, a.x, a.y, b.x, b.y, c, kTankPen);
    }
}

// A label of n characters centred on the tank at five pixels a character.
void Label(const BattleSim& sim, Surface& back, TextCache& text, const Tank& t, const std::string& s, float top,
           Color c) {
    // The label starts 2.5 pixels left of the centre per character, so a 10-character label begins
    // 25 pixels to the left.
    DrawText(text, back, s, t.X - 2.5f * float(CharCount(s)) - sim.map.CameraX, top - sim.map.CameraY, c, -1, 8,
             "Console", true);
}

const std::string& TeamName(const BattleSim& sim, int16_t team) {
    // A static empty string lets a team outside the list still be returned by reference; its label
    // then reads "[]".
    static const std::string none;
    return team >= 1 && size_t(team) < sim.battle.Teams.size() ? sim.battle.Teams[size_t(team)].Name : none;
}

const std::string& ParticipantName(const BattleSim& sim, int16_t p) {
    static const std::string none;
    return p >= 1 && size_t(p) < sim.battle.Participants.size() ? sim.battle.Participants[size_t(p)].Name : none;
}

void DrawLabels(const BattleSim& sim, Surface& back, TextCache& text, const Tank& t, Color l) {
    const float cx = sim.map.CameraX, cy = sim.map.CameraY;
    const std::string team = "[" + TeamName(sim, t.Team) + "]";
    // Outside arcade mode the labels are full name, participant and team, 10 pixels apart above
    // the tank.
    if (!sim.options.Arcade) {
        Label(sim, back, text, t, t.FullName, t.Y - 80, l);
        Label(sim, back, text, t, ParticipantName(sim, t.ParticipantIndex), t.Y - 70, l);
        Label(sim, back, text, t, team, t.Y - 60, l);
        return;
    }
    if (!t.CanMove)
        DrawBox(back, t.LastObstacle.X - cx, t.LastObstacle.Y - cy, 25, 25, kEnemyLabel, 1, false);
    Label(sim, back, text, t, t.ShortName, t.Y - 100, l);
    // The black background of the 100-pixel health bar, from 80 to 70 pixels above the tank.
    FillRect(back, RoundHalfEven(t.X - 50 - cx), RoundHalfEven(t.Y - 80 - cy), RoundHalfEven(t.X + 50 - cx),
             RoundHalfEven(t.Y - 70 - cy), kBlack);
    // A tank without hit points to measure against shows a full bar.
    const int bar = t.MaxHitPoints > 0 ? FloorInt(100.0 / double(t.MaxHitPoints) * double(t.HitPoints)) : 100;
    // The fill width is floored, so 250 of 400 hit points gives 62 pixels from the bar's left
    // edge.
    FillRect(back, RoundHalfEven(t.X - 50 - cx), RoundHalfEven(t.Y - 80 - cy), RoundHalfEven(t.X - 50 - cx) + bar,
             RoundHalfEven(t.Y - 70 - cy), l);
    DrawText(text, back, std::to_string(t.HitPoints), t.X - 5 - cx, t.Y - 82 - cy, kWhite, -1, 8, "Console", true);
    Label(sim, back, text, t, ParticipantName(sim, t.ParticipantIndex), t.Y - 70, l);
    Label(sim, back, text, t, team, t.Y - 60, l);
}

void DrawReloadRing(const BattleSim& sim, Surface& back, const Tank& t, bool isPlayer) {
    // Shown only while the gun reloads on a live tank, for the player or in debug mode.
    // ReloadTicks 0 is left out, which also keeps the division below from dividing by zero.
    if (t.Loaded || t.Destroyed || !(isPlayer || sim.options.DebugMode) || t.ReloadTicks == 0) return;
    // The ring shrinks one pixel per tick of loading: with ReloadTicks 40 and ReloadCounter 10,
    // its radius is MarkerSize + 34.
    const float radius = float(t.MarkerSize + t.ReloadTicks + 4 - t.ReloadCounter);
    // Green fades from 255 to 0 as loading goes on: 40 ticks with counter 10 gives 255 - 63.75,
    // rounded to 191. The clamp bounds the result to 0..255.
    const int g = RoundHalfEven(255.0 - 255.0 / double(t.ReloadTicks) * double(t.ReloadCounter));
    DrawCircle(back, t.X - sim.map.CameraX, t.Y - sim.map.CameraY, radius, Rgb(0, uint32_t(std::clamp(g, 0, 255)), 0),
               kTankPen);
}

void DrawTank(const BattleSim& sim, Surface& back, TextCache& text, size_t i, const Tank* player) {
    const Tank& t = sim.tanks.Tanks[i];
    Color c = kBlack;
    // Destroyed tanks, and tanks whose team is outside the list, are drawn in black.
    if (!t.Destroyed && t.Team >= 1 && size_t(t.Team) < sim.battle.Teams.size())
        c = sim.battle.Teams[size_t(t.Team)].Colour;
    DrawOutline(sim, back, t.HullShape, t.X, t.Y, t.HullAngle, c);
    const Point q = Pivot(t);
    DrawOutline(sim, back, t.TurretShape, q.x, q.y, t.TurretAngle, c);
    if (t.MarkerShown) DrawCircle(back, q.x - sim.map.CameraX, q.y - sim.map.CameraY, float(t.MarkerSize), c, kTankPen);
    for (const DetailPoint& d : t.DetailPoints) {
        const Point from = d.FromPivot ? q : Point{t.X, t.Y};
        // Detail circles start from the pivot or the tank centre, but always turn with the turret
        // angle.
        const Point centre = Along(sim, from.x, from.y, float(d.Distance), d.Angle + t.TurretAngle);
        DrawCircle(back, centre.x, centre.y, float(d.Width), c, kTankPen);
    }
    const bool ally = player && t.Team == player->Team;
    // The player's own tank counts as an ally by team. With no player tank, every live tank is
    // labelled as an enemy.
    const Color l = t.Destroyed ? kDestroyedLabel : ally ? kAllyLabel : kEnemyLabel;
    DrawLabels(sim, back, text, t, l);
    if (t.IsBot != 0 && sim.options.DebugMode) DrawBotDebugLabel(sim, t, back, text);
    // isPlayer compares addresses, so only the player's own tank counts; debug mode lets every
    // tank's ring through.
    DrawReloadRing(sim, back, t, &t == player);
}

void DrawAimLines(const BattleSim& sim, Surface& back, const Tank& t) {
    const Point m = Muzzle(t);
    const float x = m.x - sim.map.CameraX, y = m.y - sim.map.CameraY;
    auto line = [&](float angle, Color colour) {
        // Each aim line runs 1200 screen pixels from the muzzle.
        DrawLine(back, x, y, x + 1200 * std::sin(angle), y + 1200 * std::cos(angle), colour);
    };
    // Grey lines mark the minimum dispersion on both sides, and green ones the current dispersion.
    line(t.TurretAngle - t.DispersionMin, Rgb(128, 128, 128));
    line(t.TurretAngle + t.DispersionMin, Rgb(128, 128, 128));
    line(t.TurretAngle - t.Dispersion, Rgb(128, 255, 128));
    line(t.TurretAngle + t.Dispersion, Rgb(128, 255, 128));
}

}  // namespace

bool TankVisible(const BattleSim& sim, size_t i) {
    const Tank* p = PlayerTankOf(sim);
    const Tank& t = sim.tanks.Tanks[i];
    // A tank counts as visible when there is no live player tank, in debug mode, when it is
    // destroyed, when it is the player's own or an allied tank, and while its SpottedCountdown is
    // nonzero. Only a live enemy outside all those cases needs the player's SeenTanks.
    if (!p || p->Destroyed || t.Destroyed || sim.options.DebugMode || &t == p || t.Team == p->Team ||
        t.SpottedCountdown != 0)
        return true;
    for (int16_t seen : p->SeenTanks)
        if (size_t(seen) == i) return true;
    return false;
}

void DrawTanks(const BattleSim& sim, Surface& backBuffer, TextCache& text) {
    const Tank* player = PlayerTankOf(sim);
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i)
        if (TankVisible(sim, i)) DrawTank(sim, backBuffer, text, i, player);
}

void DrawPlayerAimLines(const BattleSim& sim, Surface& backBuffer) {
    const Tank* player = PlayerTankOf(sim);
    if (player && !player->Destroyed) DrawAimLines(sim, backBuffer, *player);
}

void DrawAllAimLines(const BattleSim& sim, Surface& backBuffer) {
    // Unlike DrawPlayerAimLines, destroyed tanks keep their lines here.
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) DrawAimLines(sim, backBuffer, sim.tanks.Tanks[i]);
}

void DrawTankDebug(const BattleSim& sim, Surface& backBuffer) {
    const float cx = sim.map.CameraX, cy = sim.map.CameraY;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        for (const ShapePoint& s : t.HullShape) {
            const Point p = Along(sim, t.X, t.Y, s.Radius, s.Angle + t.HullAngle);
            // Hull points are yellow for collision points and cyan for track points; a point can
            // get both circles.
            if (s.Collide) DrawCircle(backBuffer, p.x, p.y, 3, Rgb(255, 255, 0));
            if (s.Track) DrawCircle(backBuffer, p.x, p.y, 3, Rgb(0, 255, 255));
        }
        // The gun's points measured from the tank centre, not the pivot.
        for (const ShapePoint& s : t.TurretShape) {
            if (!s.Collide) continue;
            const Point p = Along(sim, t.X, t.Y, s.Radius, s.Angle + t.TurretAngle);
            DrawCircle(backBuffer, p.x, p.y, 3, Rgb(255, 0, 0));
        }
        const Point m = Muzzle(t);
        DrawCircle(backBuffer, m.x - cx, m.y - cy, 13, Rgb(0, 255, 255));
        if (sim.options.TowerToCursor) {
            // TurretAimTarget is used as an angle and is the same for every tank, so each tank
            // gets a 500-pixel line in that one direction.
            const Point end = Along(sim, t.X, t.Y, 500, sim.TurretAimTarget);
            DrawLine(backBuffer, t.X - cx, t.Y - cy, end.x, end.y, Rgb(255, 255, 0));
        }
        for (size_t k = 0; k < t.SeenTanks.size(); ++k) {
            const int16_t other = t.SeenTanks[k];
            // Entry 0 of SeenTanks is skipped, as is any index outside the tank list. Each line
            // runs ViewRange long toward the seen tank.
            if (k == 0 || other < 1 || size_t(other) >= sim.tanks.Tanks.size()) continue;
            const Tank& o = sim.tanks.Tanks[size_t(other)];
            const Point end = Along(sim, t.X, t.Y, float(t.ViewRange), PointAngle(t.X, t.Y, o.X, o.Y));
            DrawLine(backBuffer, t.X - cx, t.Y - cy, end.x, end.y, Rgb(255, 0, 0));
        }
    }
}

}  // namespace ironfield
