/*
 * Draws the battle's tank panel and hands the minimap to DrawMinimap, with DrawHud checking the
 * flow's two switches. DrawTankPanel always draws the panel's fill and frames first. It then stops
 * early when there is no player participant or no player tank, so the panel may show empty or with
 * only a name. ClearOfHud uses the same panel corners and minimap geometry, so a point it accepts
 * falls outside everything the HUD covers.
 */
#include "view/hud_drawing.h"

#include <algorithm>
#include <string>

#include "base/numeric.h"
#include "base/text.h"
#include "render/draw.h"
#include "platform/back_buffer.h"
#include "view/minimap.h"

namespace ironfield {

namespace {

constexpr Color kPanelFill = Rgb(16, 16, 16);
constexpr Color kPanelFrame = Rgb(24, 24, 24);
constexpr Color kPanelInnerFrame = Rgb(32, 32, 32);
constexpr Color kPanelText = Rgb(192, 192, 192);

void PanelText(TextCache& text, Surface& target, const std::string& s, float x, float y) {
    DrawText(text, target, s, x, y, kPanelText, -1, 9, "Console", true);
}

// The three nested green bars grow with the hit points left; a tank below zero shows none.
void HitPointBar(const Tank& tank, Surface& target, TextCache& text) {
    DrawBoxCorners(target, 5, 810, 125, 830, Rgb(8, 8, 8), true);
    DrawBoxCorners(target, 5, 810, 125, 830, kPanelFrame, false);
    // The share is clamped to 0..1 and is 0 when the maximum is not positive, which avoids
    // dividing by zero. For example, 30/120 = 0.25 gives bars of 30, 29 and 29 pixels, since 118 *
    // 0.25 = 29.5 floors to 29.
    const double share = tank.MaxHitPoints > 0 ? std::clamp(double(tank.HitPoints) / tank.MaxHitPoints, 0.0, 1.0) : 0.0;
    DrawBoxCorners(target, 5, 810, float(5 + FloorInt(120 * share)), 830, Rgb(0, 32, 0), true);
    DrawBoxCorners(target, 6, 811, float(6 + FloorInt(118 * share)), 829, Rgb(0, 64, 0), true);
    DrawBoxCorners(target, 7, 812, float(7 + FloorInt(116 * share)), 828, Rgb(0, 128, 0), true);
    const std::string figures = std::to_string(tank.HitPoints) + "/" + std::to_string(tank.MaxHitPoints);
    // Centres the figures on x = 65 at about 6 pixels per character. "30/120" has 6 characters, so
    // it starts at 65 - 18 = 47.
    PanelText(text, target, figures, float(65 - 3 * int(CharCount(figures))), 813);
}

}  // namespace

bool ClearOfHud(float x, float y, float reach) {
    const float left = x - reach, top = y - reach, right = x + reach, bottom = y + reach;
    // The whole square must lie on the back buffer, so a reach past any edge rejects the point.
    if (left < 0 || top < 0 || right > kBackBufferWidth || bottom > kBackBufferHeight) return false;
    // The overlap test uses closed intervals, so a square that only touches the panel or the
    // minimap's frame still counts as overlapping.
    auto overlaps = [&](float l, float t, float r, float b) { return left <= r && right >= l && top <= b && bottom >= t; };
    // The minimap box is widened by one pixel per frame ring on every side, matching the rings
    // DrawMinimap draws at 1 to kMinimapFrames pixels outside it.
    const float f = kMinimapFrames;
    return !overlaps(kTankPanelLeft, kTankPanelTop, kTankPanelRight, kTankPanelBottom) &&
           !overlaps(kMinimapLeft - f, kMinimapTop - f, kMinimapLeft + kMinimapSize + f, kMinimapTop + kMinimapSize + f);
}

int32_t SurfaceSpeed(const Tank& tank) { return FloorInt(double(tank.Speed * tank.TerrainFactor * 12.0f)); }

void DrawTankPanel(const BattleSim& sim, Surface& target, TextCache& text) {
    DrawBoxCorners(target, kTankPanelLeft, kTankPanelTop, kTankPanelRight, kTankPanelBottom, kPanelFill, true);
    DrawBoxCorners(target, kTankPanelLeft, kTankPanelTop, kTankPanelRight, kTankPanelBottom, kPanelFrame, false);
    DrawBoxCorners(target, 1, 771, 129, 899, kPanelInnerFrame, false);
    const Participant* player = ParticipantAt(sim, sim.battle.PlayerParticipant);
    if (!player) return;
    PanelText(text, target, player->Name, 5, 775);
    const Tank* tank = PlayerTankOf(sim);
    if (!tank) return;
    PanelText(text, target, tank->ShortName, 5, 790);
    HitPointBar(*tank, target, text);
    PanelText(text, target, "Скорость: " + std::to_string(SurfaceSpeed(*tank)) + " км/ч",
              5, 833);
    // Only shell types 1 and 2 have an ammo line; any other type leaves that row empty.
    if (tank->ShellType == 1) PanelText(text, target, "Бронебойные: " + std::to_string(tank->Ammo), 5, 848);
    if (tank->ShellType == 2) PanelText(text, target, "Фугасные: " + std::to_string(tank->Ammo), 5, 848);
    PanelText(text, target, "Урон танкам: " + FormatFloat(player->TankDamage), 5, 863);
    PanelText(text, target, "Урон общий: " + FormatFloat(player->ObjectDamage), 5, 878);
}

void DrawHud(const BattleSim& sim, const Surface& mapPicture, Surface& backBuffer, TextCache& text) {
    if (sim.flow.ShowTankPanel) DrawTankPanel(sim, backBuffer, text);
    if (sim.flow.ShowMinimap) DrawMinimap(sim, mapPicture, backBuffer, text);
}

}  // namespace ironfield
