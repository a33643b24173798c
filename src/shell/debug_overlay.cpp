#include "shell/debug_overlay.h"

#include <string>

#include "base/numeric.h"
#include "base/text.h"
#include "render/text.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "view/hud_drawing.h"

namespace ironfield {

namespace {

void Figure(Game& game, const std::string& s, float x, float y) {
    DrawText(game.text, game.display.BackBuffer, s, x, y, Rgb(255, 255, 255), -1, 8, "Console", false);
}

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

std::string TurretAngleText(float turretAngle) {
    const double radians = FloorInt(double(turretAngle) * 100) / 100.0;
    return FormatFloat(float(radians)) + " (" + std::to_string(FloorInt(double(turretAngle) * 57.295826)) + ")";
}

void DrawDebugConsole(Game& game) {
    if (game.ScreenState != ScreenEditor) return;
    const BattleSim& sim = game.sim;
    const MapState& map = sim.map;
    if (map.SelectedObject >= 1 && size_t(map.SelectedObject) < map.MapObjects.size()) {
        const MapObject& selected = map.MapObjects[size_t(map.SelectedObject)];
        Figure(game, "SelX: " + std::to_string(selected.CellX), 128, -2);
        Figure(game, "SelY: " + std::to_string(selected.CellY), 128, 10);
    }
    const int16_t p = sim.battle.PlayerParticipant;
    if (p < 1 || size_t(p) >= sim.battle.Participants.size()) return;
    const Participant& driver = sim.battle.Participants[size_t(p)];
    const Tank* tank = PlayerTankOf(sim);
    if (!tank) return;
    Figure(game, "SurfSpeed: " + std::to_string(SurfaceSpeed(*tank)), 192, -2);
    Figure(game, "AccelSpeed: " + FormatFloat(tank->Speed), 192, 10);
    Figure(game, "IsBlocked: " + TrueFalse(tank->Blocked), 320, -2);
    Figure(game, "AimCor: " + FormatFloat(tank->Dispersion), 320, 10);
    Figure(game, "TowerCor: " + TurretAngleText(tank->TurretAngle), 420, -2);
    Figure(game, "TowerToCursorCor: " + FormatFloat(sim.TurretAimTarget), 420, 10);
    Figure(game, "DamageGive: " + FormatFloat(driver.TankDamage + driver.ObjectDamage), 540, -2);
    Figure(game, "DamageTake: " + FormatFloat(driver.DamageFromTanks + driver.DamageFromObjects), 540, 10);
    Figure(game, "Ammo: " + std::to_string(tank->Ammo), 640, -2);
    Figure(game, "Distance: " + std::to_string(FloorInt(driver.DistanceDriven / 12.0)) + " m", 640, 10);
    Figure(game, "Session: " + std::to_string(sim.bots.CurrentRoute), 740, -1);
}

void DrawFrameRateReadout(Game& game) {
    Pacing& p = game.pacing;
    AverageFrameRate(p);
    Figure(game, "FPS: " + std::to_string(p.AverageFrameRate), 5, -2);
    Figure(game, "TPS: " + std::to_string(p.TickRate), 5, 10);
    Figure(game, "FSync: " + FormatFloat(p.FrameSync), 48, -2);
    Figure(game, "TSync: " + FormatFloat(p.TickSync), 48, 10);
}

}  // namespace ironfield
