#pragma once
// Painting: the palette picks a kind, the left button paints it over cells.
#include <optional>

#include "editor/editor_state.h"

namespace ironfield {

// The palette buttons are controls 12..36 for kinds 1..25; button 12 (the wall) does
// nothing, since walls cannot be painted.
constexpr int kFirstPaletteControl = 12;

void PickBrush(EditorState& editor, int control);

// A kind has been picked: painting does something, and the highlight shows.
bool BrushPicked(const EditorState& editor);

// Paints the brush over the selected object: the whole record is replaced, its cell
// kept, and the cell redrawn; a change joins the open stroke. A border cell is
// refused with a notice. Nothing happens before a kind is picked.
std::optional<Notice> PaintSelected(EditorState& editor, EditorWorld& world);

}  // namespace ironfield
