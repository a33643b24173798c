/*
 * Keeps a pre-rendered picture of the whole map in MapView and draws the screen from it.
 * BuildMapSurface paints every cell, and RedrawCell repaints one cell and marks that area for
 * base-ring repair. DrawMapView copies the camera's window to the back buffer. Each Draw function
 * has a Key partner that feeds PictureKey the inputs its picture depends on, so a frame with
 * unchanged inputs can be recognised. Changes represents MapSurface's pixels in those keys.
 * Waypoint markers and links are drawn into MapSurface itself and marked painted, so the rings are
 * repaired where they cross them.
 */
#include "view/map_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "render/draw.h"
#include "render/raster.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"

namespace ironfield {

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kCyan = Rgb(0, 255, 255);
constexpr Color kBeyondMap = Rgb(0, 0, 0);

void DrawCell(Surface& surface, const Resources& resources, const MapObject& object) {
    // An inactive object or a missing texture leaves the cell's old pixels in place.
    if (!object.Active) return;
    const Surface* texture = TextureOf(resources, object.Texture);
    if (!texture) return;
    const int x = object.CellX * kCellSize;
    const int y = object.CellY * kCellSize;
    CopyRect(surface, x, y, kCellSize, kCellSize, *texture, 0, 0);
    const int stage = object.DamageStage;
    // Stage 0 is undamaged. An overlay is applied only when its stage has a loaded, non-empty
    // picture, and it is combined with AND, so pixels can only lose bits.
    if (stage > 0 && size_t(stage) < resources.TextureCrash.size() && !resources.TextureCrash[size_t(stage)].Empty())
        AndRect(surface, x, y, kCellSize, kCellSize, resources.TextureCrash[size_t(stage)], 0, 0);
}

// The camera rounded to a pixel; wild values are pinned far outside the map first.
int CameraPixel(float camera) {
    // A NaN or infinite camera draws at 0. Other values are clamped to plus or minus 1e6 first so
    // the rounded result fits an int.
    if (!std::isfinite(camera)) return 0;
    // Rounds ties to even: 2.5 gives 2 and 3.5 gives 4.
    return RoundHalfEven(std::clamp(double(camera), -1e6, 1e6));
}

// The object the editor's highlight is drawn over: the one under the mouse, once a
// palette kind has been picked.
const MapObject* HighlightedObject(const MapState& map, int32_t mouseX, int32_t mouseY, bool brushHasTexture) {
    if (!brushHasTexture || !InMapArea(mouseX, mouseY)) return nullptr;
    const ObjectIndex index = map.SelectedObject;
    // Object lists start at index 1, so 0 and any index past the end mean no object.
    if (index < 1 || size_t(index) >= map.MapObjects.size()) return nullptr;
    return &map.MapObjects[size_t(index)];
}

}  // namespace

void BuildMapSurface(MapView& view, const MapState& map, const Resources& resources) {
    // Cells run from 0 to MapWidth, so a map width of 49 makes 50 cells and 50 * kCellSize pixels
    // across.
    const int width = (map.MapWidth + 1) * kCellSize, height = (map.MapHeight + 1) * kCellSize;
    if (view.MapSurface.width != width || view.MapSurface.height != height) view.MapSurface.Resize(width, height);
    // Every cell is about to be painted over the rings, so they are marked due everywhere.
    view.rings.whole = true;
    for (size_t i = 1; i < map.MapObjects.size(); ++i) DrawCell(view.MapSurface, resources, map.MapObjects[i]);
    // Counts the rebuild so the keys see the surface as changed.
    ++view.Changes;
}

void RedrawCell(MapView& view, const MapState& map, const Resources& resources, ObjectIndex index) {
    if (index < 1 || size_t(index) >= map.MapObjects.size()) return;
    const MapObject& object = map.MapObjects[size_t(index)];
    DrawCell(view.MapSurface, resources, object);
    // The corners are computed in 64 bits, which is the type MarkPainted takes.
    const int64_t x = int64_t(object.CellX) * kCellSize, y = int64_t(object.CellY) * kCellSize;
    MarkPainted(view.rings, view.MapSurface, x, y, x + kCellSize, y + kCellSize);
    ++view.Changes;
}

void DrawMapView(const MapView& view, const MapState& map, Surface& backBuffer) {
    const int cameraX = CameraPixel(map.CameraX);
    const int cameraY = CameraPixel(map.CameraY);
    // The part of the back buffer that shows map pixels.
    const int left = std::clamp(-cameraX, 0, backBuffer.width);
    const int top = std::clamp(-cameraY, 0, backBuffer.height);
    // Right and bottom are clamped to at least left and top, so the copied size is never negative
    // when the map is off screen.
    const int right = std::clamp(view.MapSurface.width - cameraX, left, backBuffer.width);
    const int bottom = std::clamp(view.MapSurface.height - cameraY, top, backBuffer.height);
    // The source starts at the screen point plus the camera, which is the map pixel seen there.
    CopyRect(backBuffer, left, top, right - left, bottom - top, view.MapSurface, left + cameraX, top + cameraY);
    // The four fills cover the strips above, below, left and right of the copied rectangle; any of
    // them may be empty.
    FillRect(backBuffer, 0, 0, backBuffer.width, top, kBeyondMap);
    FillRect(backBuffer, 0, bottom, backBuffer.width, backBuffer.height, kBeyondMap);
    FillRect(backBuffer, 0, top, left, bottom, kBeyondMap);
    FillRect(backBuffer, right, top, backBuffer.width, bottom, kBeyondMap);
}

void KeyMapView(const MapView& view, const MapState& map, PictureKey& key) {
    // The key holds everything the copy reads: the change counter, the surface size and the same
    // rounded camera.
    key.Add(view.Changes).Add(view.MapSurface.width).Add(view.MapSurface.height);
    key.Add(CameraPixel(map.CameraX)).Add(CameraPixel(map.CameraY));
}

void DrawBaseRings(MapView& view, const MapState& map) { RepairBaseRings(view.rings, view.MapSurface, map); }

void KeyBaseRings(const MapState& map, PictureKey& key) {
    for (size_t i = 1; i < map.Bases.size(); ++i) {
        const Base& base = map.Bases[i];
        // A base whose capture limit is not positive draws no ring, so it adds only its flag. A
        // live base also adds its cell.
        key.Add(base.CaptureLimit <= 0);
        if (base.CaptureLimit > 0) key.Add(base.CellX).Add(base.CellY);
    }
}

void DrawObjectHighlight(const MapState& map, Surface& backBuffer, int32_t mouseX, int32_t mouseY,
                         bool brushHasTexture) {
    const MapObject* object = HighlightedObject(map, mouseX, mouseY, brushHasTexture);
    if (!object) return;
    // The cell position in map pixels minus the unrounded camera gives the screen position.
    const float x = float(object->CellX * kCellSize) - map.CameraX;
    const float y = float(object->CellY * kCellSize) - map.CameraY;
    // A 24-pixel square with both diagonals makes the crossed mark.
    DrawBox(backBuffer, x, y, 24, 24, kCyan, 1, false);
    DrawLine(backBuffer, x, y + 24, x + 24, y, kCyan);
    DrawLine(backBuffer, x, y, x + 24, y + 24, kCyan);
}

void KeyObjectHighlight(const MapState& map, int32_t mouseX, int32_t mouseY, bool brushHasTexture, PictureKey& key) {
    const MapObject* object = HighlightedObject(map, mouseX, mouseY, brushHasTexture);
    key.Add(object != nullptr);
    // The unrounded camera is keyed because the highlight is drawn at that float position.
    if (object) key.Add(object->CellX).Add(object->CellY).Add(map.CameraX).Add(map.CameraY);
}

void KeyWaypoints(const MapState& map, const BotState& bots, PictureKey& key) {
    // The camera is keyed because the labels are drawn on the back buffer relative to it.
    key.Add(map.CameraX).Add(map.CameraY);
    for (size_t i = 1; i < bots.BotWaypoints.size(); ++i) {
        const BotWaypoint& point = bots.BotWaypoints[i];
        key.Add(point.CellX).Add(point.CellY).Add(point.Route).Add(point.Targeted);
        key.Add(point.HullAngle).Add(point.TurretAngle);
    }
}

void DrawWaypoints(MapView& view, const MapState& map, const BotState& bots, Surface& backBuffer, TextCache& text) {
    const auto& points = bots.BotWaypoints;
    const float left = map.CameraX, top = map.CameraY;
    const float right = left + float(backBuffer.width), bottom = top + float(backBuffer.height);
    // Markers painted into the map surface show from the next frame on, so those just
    // outside the view are painted too: the view moves less than this in a frame.
    constexpr float kMargin = 128;
    auto nearView = [&](float x1, float y1, float x2, float y2) {
        return x2 >= left - kMargin && x1 <= right + kMargin && y2 >= top - kMargin && y1 <= bottom + kMargin;
    };
    auto painted = [&](float x1, float y1, float x2, float y2) {
        // Widens the floored and ceiled box by 2 pixels before and 3 after before marking it, so
        // the marked area takes in the pixels the lines may reach past the box.
        MarkPainted(view.rings, view.MapSurface, int64_t(std::floor(x1)) - 2, int64_t(std::floor(y1)) - 2,
                    int64_t(std::ceil(x2)) + 3, int64_t(std::ceil(y2)) + 3);
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const BotWaypoint& point = points[i];
        const float cellX = float(point.CellX * kCellSize);
        const float cellY = float(point.CellY * kCellSize);
        // A label is a dozen characters of 12-point text at most: well inside 200 x 40.
        const float labelX = cellX - map.CameraX, labelY = cellY - 18 - map.CameraY;
        // Skips labels that lie wholly off screen, using the 200 x 40 bound above.
        if (labelX < float(backBuffer.width) && labelY < float(backBuffer.height) && labelX > -200 && labelY > -40)
            DrawText(text, backBuffer, std::to_string(i) + "/" + std::to_string(point.Route), labelX, labelY, kWhite,
                     -1, 12, "Console", true);

        const float centreX = cellX + 12;
        const float centreY = cellY + 12;
        // The heading lines start at the cell's corner + 12 and are 25 long, so they reach 13
        // pixels before the cell and 37 after it. The box from -14 to +39 covers both.
        if (nearView(cellX - 14, cellY - 14, cellX + 39, cellY + 39)) {
            const Color frame = point.Targeted ? kWhite : kCyan;
            const Color hull = point.Targeted ? Rgb(255, 255, 128) : Rgb(255, 255, 0);
            const Color turret = point.Targeted ? Rgb(255, 128, 128) : Rgb(255, 0, 0);
            DrawBox(view.MapSurface, cellX, cellY, kCellSize, kCellSize, frame, 1, false);
            // Angle 0 points straight down the screen, because sine gives x and cosine gives y.
            DrawLine(view.MapSurface, centreX, centreY, centreX + 25 * std::sin(point.HullAngle),
                     centreY + 25 * std::cos(point.HullAngle), hull);
            DrawLine(view.MapSurface, centreX, centreY, centreX + 25 * std::sin(point.TurretAngle),
                     centreY + 25 * std::cos(point.TurretAngle), turret);
            painted(cellX - 14, cellY - 14, cellX + 39, cellY + 39);
        }
        // From the second point on, each point is linked to the one before it in list order,
        // between cell centres.
        if (i > 1) {
            const BotWaypoint& previous = points[i - 1];
            const float fromX = float(previous.CellX * kCellSize + 12), fromY = float(previous.CellY * kCellSize + 12);
            const float x1 = std::min(fromX, centreX), x2 = std::max(fromX, centreX);
            const float y1 = std::min(fromY, centreY), y2 = std::max(fromY, centreY);
            if (nearView(x1, y1, x2, y2)) {
                DrawLine(view.MapSurface, fromX, fromY, centreX, centreY, Rgb(128, 128, 128));
                painted(x1, y1, x2, y2);
            }
        }
    }
}

}  // namespace ironfield
