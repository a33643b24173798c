#include "world/map_lookup.h"

#include <algorithm>
#include <cmath>

namespace ironfield {

namespace {

// Range-checked in double first, so NaN and huge inputs never reach an int conversion.
ObjectIndex IndexOfCell(const MapState& map, double cx, double cy) {
    if (!(cx >= 0 && cy >= 0 && cx < map.CellIndexWidth && cy < map.CellIndexHeight)) return 0;
    const size_t cell = size_t(cy) * size_t(map.CellIndexWidth) + size_t(cx);
    return map.CellIndexRegular ? ObjectIndex(cell + 1) : map.CellIndex[cell];
}

// Object i (from 1) sits on cell i - 1 counted row by row, and every cell has one.
bool IsRegular(const MapState& map) {
    const size_t cells = size_t(map.CellIndexWidth) * size_t(map.CellIndexHeight);
    if (map.MapObjects.size() != cells + 1) return false;
    for (size_t i = 1; i <= cells; ++i) {
        const MapObject& object = map.MapObjects[i];
        if (object.CellX < 0 || object.CellY < 0 || object.CellX >= map.CellIndexWidth ||
            size_t(object.CellY) * size_t(map.CellIndexWidth) + size_t(object.CellX) != i - 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

void BuildCellIndex(MapState& map) {
    int32_t width = 0, height = 0;
    for (ObjectIndex index : map.MapObjectOrder) {
        const MapObject& object = map.MapObjects[size_t(index)];
        width = std::max<int32_t>(width, object.CellX + 1);
        height = std::max<int32_t>(height, object.CellY + 1);
    }
    map.CellIndexWidth = width;
    map.CellIndexHeight = height;
    map.CellIndexRegular = IsRegular(map);
    if (map.CellIndexRegular) {
        map.CellIndex.clear();
        return;
    }
    map.CellIndex.assign(size_t(width) * size_t(height), 0);
    // Backwards, so that the object met first in the order is the one that stays.
    for (auto it = map.MapObjectOrder.rbegin(); it != map.MapObjectOrder.rend(); ++it) {
        const MapObject& object = map.MapObjects[size_t(*it)];
        if (object.CellX < 0 || object.CellY < 0) continue;
        map.CellIndex[size_t(object.CellY) * size_t(width) + size_t(object.CellX)] = *it;
    }
}

ObjectIndex ObjectAtCell(const MapState& map, float screenX, float screenY) {
    const double cx = std::floor((screenX + map.CameraX) / float(kCellSize));
    const double cy = std::floor((screenY + map.CameraY) / float(kCellSize));
    const ObjectIndex found = IndexOfCell(map, cx, cy);
    return found == 0 ? -1 : found;
}

bool InMapArea(int32_t mouseX, int32_t mouseY) { return mouseX > 0 && mouseX < 1190 && mouseY > 0 && mouseY < 800; }

bool ObjectUnderMouse(MapState& map, int32_t mouseX, int32_t mouseY) {
    if (!InMapArea(mouseX, mouseY)) return false;
    const double cx = std::floor((map.CameraX + float(mouseX)) / float(kCellSize));
    const double cy = std::floor((map.CameraY + float(mouseY)) / float(kCellSize));
    const ObjectIndex found = IndexOfCell(map, cx, cy);
    map.SelectedObject = found;
    return found != 0;
}

ObjectIndex ObjectAtPoint(const MapState& map, float x, float y) {
    // The cell whose left edge is strictly left of the point and whose right edge is
    // not: X < x <= X + 25. Cell edges are whole numbers, exact in a float.
    const double cx = std::ceil(double(x) / kCellSize) - 1;
    const double cy = std::ceil(double(y) / kCellSize) - 1;
    return IndexOfCell(map, cx, cy);
}

}  // namespace ironfield
