/*
 * Draws a bot's debug label in screen coordinates, with the camera subtracted from every point: a
 * 100-pixel grey line toward the centre of its current waypoint's cell, its Ammo, and
 * "point/route" centred above it.
 */
#include "view/bot_debug_label.h"

#include <cmath>
#include <string>

#include "base/text.h"
#include "render/raster.h"
#include "world/geometry.h"

namespace ironfield {

void DrawBotDebugLabel(const BattleSim& sim, const Tank& t, Surface& backBuffer, TextCache& text) {
    const float cx = sim.map.CameraX, cy = sim.map.CameraY;
    const auto& points = sim.bots.BotWaypoints;
    // A BotPoint outside the list uses a blank waypoint, so the line points toward the centre of
    // cell (0, 0).
    const BotWaypoint target =
        t.BotPoint >= 0 && size_t(t.BotPoint) < points.size() ? points[size_t(t.BotPoint)] : BotWaypoint{};
    const float wx = float(target.CellX * kCellSize + 12), wy = float(target.CellY * kCellSize + 12);
    const float a = PointAngle(t.X, t.Y, wx, wy);
    DrawLine(backBuffer, t.X - cx, t.Y - cy, t.X + 100 * std::sin(a) - cx, t.Y + 100 * std::cos(a) - cy,
             Rgb(128, 128, 128));
    DrawText(text, backBuffer, std::to_string(t.Ammo), t.X - 5 - cx, t.Y - 110 - cy, Rgb(255, 0, 255), -1, 8,
             "Console", true);
    const std::string route = std::to_string(t.BotPoint) + "/" + std::to_string(t.BotRoute);
    // The text is centred at about 2.5 pixels per character.
    DrawText(text, backBuffer, route, t.X - 2.5f * float(CharCount(route)) - cx, t.Y - 120 - cy, Rgb(0, 255, 0), -1, 8,
             "Console", true);
}

}  // namespace ironfield
