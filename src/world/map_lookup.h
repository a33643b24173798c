#pragma once
// From a pixel or a cell to its map object, in constant time.
#include <cstdint>

#include "world/map_model.h"

namespace ironfield {

// Refills MapState::CellIndex from MapObjectOrder: each cell gets the object that
// a walk over the order would meet first, 0 when no object has that cell.
void BuildCellIndex(MapState& map);

// The object of the cell under a view pixel (camera added), -1 when none.
ObjectIndex ObjectAtCell(const MapState& map, float screenX, float screenY);

// Whether the mouse (back-buffer pixels) is inside the editor's map view, left of its
// panel and above its palette.
bool InMapArea(int32_t mouseX, int32_t mouseY);

// The object under the mouse (back-buffer pixels) inside the editor's map view.
// Stores it in SelectedObject and returns true. Outside the view returns false and
// keeps SelectedObject; over a part of the view with no map, SelectedObject becomes 0.
bool ObjectUnderMouse(MapState& map, int32_t mouseX, int32_t mouseY);

// The object whose cell holds the map point: left and top edges excluded, right and
// bottom edges included. 0 when none.
ObjectIndex ObjectAtPoint(const MapState& map, float x, float y);

}  // namespace ironfield
