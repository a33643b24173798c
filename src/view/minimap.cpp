/*
 * Draws the battle's minimap. BuildMinimapPicture turns the map grid into a kSize-square picture,
 * and DrawMinimap copies it each frame, frames it and marks the tanks that are not destroyed. The
 * player is white, teammates get their team colour and short name, and enemies show only while
 * their spotted countdown is positive, with a mark that shrinks as it counts down.
 */
#include "view/minimap.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/text.h"
#include "render/draw.h"
#include "render/raster.h"
#include "world/map_kinds.h"

namespace ironfield {

namespace {

constexpr float kLeft = kMinimapLeft, kTop = kMinimapTop, kSize = kMinimapSize;

}  // namespace

int MinimapEnemyMarkSize(int16_t spottedCountdown) {
    // A countdown of zero or less hides the enemy.
    if (spottedCountdown <= 0) return 0;
    // The halving is integer and comes first: 25 gives 12 * 0.16 = 1.92, floored to 1, and 50
    // gives 25 * 0.16 = 4. Any positive countdown shows at least 1 pixel.
    return std::max(1, FloorInt(spottedCountdown / 2 * 0.16));
}

void BuildMinimapPicture(const MapState& map, Surface& picture) {
    const int side = map.MapWidth + 1;
    // A map under 2 cells across, or a grid shorter than side squared, gets an empty picture, so
    // DrawMinimap copies nothing.
    if (side < 2 || map.MapGrid.size() < size_t(side) * size_t(side)) {
        picture.Resize(0, 0);
        return;
    }
    Surface cells(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) cells.Set(x, y, ToPixel(PreviewColor(map.MapGrid[size_t(y * side + x)])));
    picture.Resize(int(kSize), int(kSize));
    // The source starts at cell 1 and spans side - 1 cells each way, so row and column 0 are not
    // shown.
    StretchCopy(picture, 0, 0, picture.width, picture.height, cells, 1, 1, side - 1, side - 1);
}

void DrawMinimap(const BattleSim& sim, const Surface& mapPicture, Surface& target, TextCache& text) {
    CopyRect(target, int(kLeft), int(kTop), mapPicture.width, mapPicture.height, mapPicture, 0, 0);
    constexpr Color kFrames[] = {Rgb(24, 24, 24), Rgb(32, 32, 32), Rgb(16, 16, 16)};
    // Each ring sits one pixel further out than the last, in the kFrames colours in order.
    for (int k = 0; k < int(kMinimapFrames); ++k) {
        const float out = float(k + 1);
        DrawBoxCorners(target, kLeft - out, kTop - out, kLeft + kSize + out, kTop + kSize + out, kFrames[k], false);
    }
    const MapState& map = sim.map;
    // Checked before dividing by the map's size below.
    if (map.MapWidth <= 0 || map.MapHeight <= 0) return;
    const Tank* player = PlayerTankOf(sim);
    const int16_t playerTeam = player ? player->Team : int16_t(0);
    const auto& teams = sim.battle.Teams;
    const auto& tanks = sim.tanks.Tanks;
    for (size_t i = 1; i < tanks.size(); ++i) {
        const Tank& t = tanks[i];
        if (t.Destroyed) continue;
        // Scales by MapWidth * kCellSize, so a tank at x = MapWidth * kCellSize lands on the
        // minimap's right edge.
        const float mx = kLeft + kSize * t.X / float(map.MapWidth * kCellSize);
        const float my = kTop + kSize * t.Y / float(map.MapHeight * kCellSize);
        // A team outside the team list draws black.
        const Color colour = t.Team >= 1 && size_t(t.Team) < teams.size() ? teams[size_t(t.Team)].Colour : Rgb(0, 0, 0);
        if (&t == player) {
            DrawBoxCorners(target, mx, my, mx + 2, my + 2, Rgb(255, 255, 255), true);
        } else if (player && t.Team == playerTeam) {
            DrawBoxCorners(target, mx, my, mx + 2, my + 2, colour, true);
            DrawText(text, target, t.ShortName, mx - 1.7f * float(CharCount(t.ShortName)), my - 10, colour, -1, 6,
                     "Console", false);
        } else if (const int side = MinimapEnemyMarkSize(t.SpottedCountdown); side > 0) {
            // Centred where a friend's 2-pixel mark would be.
            const float x = mx + 1 - float(side) / 2, y = my + 1 - float(side) / 2;
            DrawBoxCorners(target, x, y, x + float(side), y + float(side), colour, true);
        }
    }
}

}  // namespace ironfield
