/*
 * Draws tuning figures as text at fixed x positions along the top edge, two rows to a column at y
 * −2 and 10. Figures binds the target surface and the text cache, so each figure takes a single
 * call. DrawDebugConsole reads only the sim. DrawFrameRateReadout refreshes the average frame rate
 * in pacing before it prints it.
 */
#include "shell/debug_overlay.h"

#include <string>

#include "base/numeric.h"
#include "base/text.h"
#include "battle/battle_sim.h"
#include "render/text.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "view/hud_drawing.h"

namespace ironfield {

namespace {

// The figures of one overlay, all in the same small white type.
struct Figures {
    // Held by reference, so a Figures must not outlive the surface or the cache.
    Surface& target;
    TextCache& text;
    void operator()(const std::string& s, float x, float y) const {
        // Every figure uses the same white colour, size 8 and the Console typeface.
        DrawText(text, target, s, x, y, Rgb(255, 255, 255), -1, 8, "Console", false);
    }
};

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

std::string TurretAngleText(float turretAngle) {
    // Cuts to two decimals by scaling by 100 and flooring: 1.2399 becomes 123 and then 1.23.
    // Negative values round down, so −0.001 becomes −0.01.
    const double radians = FloorInt(double(turretAngle) * 100) / 100.0;
    // Degrees use the factor 57.295826, floored; for example, 1.0 gives 57.
    return FormatFloat(float(radians)) + " (" + std::to_string(FloorInt(double(turretAngle) * 57.295826)) + ")";
}

void DrawDebugConsole(Surface& target, TextCache& text, const BattleSim& sim) {
    const Figures figure{target, text};
    const MapState& map = sim.map;
    // Index 0, or an index out of range, shows no selection.
    if (map.SelectedObject >= 1 && size_t(map.SelectedObject) < map.MapObjects.size()) {
        const MapObject& selected = map.MapObjects[size_t(map.SelectedObject)];
        figure("SelX: " + std::to_string(selected.CellX), 128, -2);
        figure("SelY: " + std::to_string(selected.CellY), 128, 10);
    }
    const Participant* driver = ParticipantAt(sim, sim.battle.PlayerParticipant);
    const Tank* tank = PlayerTankOf(sim);
    // Without both a player participant and a tank, only the selection figures are drawn.
    if (!driver || !tank) return;
    figure("SurfSpeed: " + std::to_string(SurfaceSpeed(*tank)), 192, -2);
    figure("AccelSpeed: " + FormatFloat(tank->Speed), 192, 10);
    figure("IsBlocked: " + TrueFalse(tank->Blocked), 320, -2);
    figure("AimCor: " + FormatFloat(tank->Dispersion), 320, 10);
    figure("TowerCor: " + TurretAngleText(tank->TurretAngle), 420, -2);
    figure("TowerToCursorCor: " + FormatFloat(sim.TurretAimTarget), 420, 10);
    figure("DamageGive: " + FormatFloat(driver->TankDamage + driver->ObjectDamage), 540, -2);
    figure("DamageTake: " + FormatFloat(driver->DamageFromTanks + driver->DamageFromObjects), 540, 10);
    figure("Ammo: " + std::to_string(tank->Ammo), 640, -2);
    // DistanceDriven is divided by 12 and floored before the " m" suffix is added.
    figure("Distance: " + std::to_string(FloorInt(driver->DistanceDriven / 12.0)) + " m", 640, 10);
    figure("Session: " + std::to_string(sim.bots.CurrentRoute), 740, -1);
}

void DrawFrameRateReadout(Surface& target, TextCache& text, Pacing& p) {
    const Figures figure{target, text};
    // Updates p.AverageFrameRate before the next line prints it.
    AverageFrameRate(p);
    figure("FPS: " + std::to_string(p.AverageFrameRate), 5, -2);
    figure("TPS: " + std::to_string(p.TickRate), 5, 10);
    figure("FSync: " + FormatFloat(p.FrameSync), 48, -2);
    figure("TSync: " + FormatFloat(p.TickSync), 48, 10);
}

}  // namespace ironfield
