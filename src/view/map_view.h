#pragma once
// The map is rendered once into MapSurface; each frame copies the visible part of
// it to the back buffer, and a changed cell is redrawn alone.
#include <cstdint>

#include "bots/waypoints.h"
#include "platform/surface.h"
#include "render/picture_key.h"
#include "render/text.h"
#include "view/base_rings.h"
#include "world/map_model.h"
#include "view/resources.h"

namespace ironfield {

// The map pre-rendered at one pixel per map pixel; the battle and the editor draw
// their view from it. Not part of the battle's state: the rules only ask for cells
// to be redrawn and track marks to be painted.
struct MapView {
    Surface MapSurface;
    Surface Minimap;  // the battle's map at one pixel per cell, for the HUD
    RingRepairs rings;  // where the base rings are due on MapSurface
    // Counts the cells and track marks drawn into MapSurface, so that a screen at rest
    // can tell the surface unchanged without reading it. The base rings and route points
    // painted over it each drawn frame are not counted: they come out the same each time.
    uint64_t Changes = 0;
};

// Sizes the surface to the map (a surface of that size is kept) and draws every cell
// in index order. The surface is not cleared: every cell has an object.
void BuildMapSurface(MapView& view, const MapState& map, const Resources& resources);

// Draws one cell: its texture, darkened by its damage overlay. A cell whose object is
// inactive or has no texture keeps its old pixels.
void RedrawCell(MapView& view, const MapState& map, const Resources& resources, ObjectIndex index);

// Copies the view at the camera (rounded, ties to even) to the back buffer's top-left;
// what lies beyond the map's edges is black.
void DrawMapView(const MapView& view, const MapState& map, Surface& backBuffer);
void KeyMapView(const MapView& view, const MapState& map, PictureKey& key);

// A white ring of radius 250 around every base still to be captured, into MapSurface,
// where it stays until the surface is rebuilt; afterwards only the parts painted over
// since are drawn again.
void DrawBaseRings(MapView& view, const MapState& map);
void KeyBaseRings(const MapState& map, PictureKey& key);

// The editor's cyan crossed square over the object under the mouse (SelectedObject, as
// ObjectUnderMouse found it this frame), once a palette kind has been picked
// (`brushHasTexture`).
void DrawObjectHighlight(const MapState& map, Surface& backBuffer, int32_t mouseX, int32_t mouseY,
                         bool brushHasTexture);
void KeyObjectHighlight(const MapState& map, int32_t mouseX, int32_t mouseY, bool brushHasTexture, PictureKey& key);

// Route point labels "index/route" on the back buffer; markers, heading lines and the
// grey links between consecutive points into MapSurface. Only what the view shows (and,
// for the markers, what it may show next frame) is drawn.
void DrawWaypoints(MapView& view, const MapState& map, const BotState& bots, Surface& backBuffer, TextCache& text);
void KeyWaypoints(const MapState& map, const BotState& bots, PictureKey& key);

}  // namespace ironfield
