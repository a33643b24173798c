/*
 * Applies the picked palette kind to the selected cell: PickBrush stores a fresh record of the
 * kind, and PaintSelected copies it over the selected object, keeps its cell, records the change
 * and redraws the cell.
 */
#include "editor/brush.h"

#include "battle/battle_sim.h"

namespace ironfield {

void PickBrush(EditorState& editor, int control) {
    if (control <= kFirstPaletteControl) return;
    // Control 13 gives kind 2 and control 36 kind 25; control 12 and below leave the brush
    // unchanged.
    editor.Brush = NewMapObjectRecord(control - 11);
}

bool BrushPicked(const EditorState& editor) { return editor.Brush.Texture != 0; }

std::optional<Notice> PaintSelected(EditorState& editor, EditorWorld& world) {
    MapState& map = world.sim.map;
    const ObjectIndex index = map.SelectedObject;
    if (!BrushPicked(editor) || index < 1 || size_t(index) >= map.MapObjects.size()) return std::nullopt;
    MapObject& object = map.MapObjects[size_t(index)];
    const int16_t cx = object.CellX, cy = object.CellY;
    // Border cells lie on row or column 0 and on MapWidth or MapHeight.
    if (cx == 0 || cx == map.MapWidth || cy == 0 || cy == map.MapHeight)
        return Notice{"Блокировка редактора", {"Действие отменено.", "Нельзя убирать стены границ карты."}, true};
    MapObject painted = editor.Brush;
    painted.CellX = cx;
    painted.CellY = cy;
    // Position comes from the cell, so the record sits on the grid.
    painted.X = float(cx * kCellSize);
    painted.Y = float(cy * kCellSize);
    // Holding the button over one cell paints it on every tick; only a change is kept for undo.
    if (!(painted == object)) RecordCell(editor.history, index, object, painted);
    object = std::move(painted);
    RedrawCell(world.view, map, world.resources, index);
    return std::nullopt;
}

}  // namespace ironfield
