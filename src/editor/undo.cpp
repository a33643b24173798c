/*
 * Undo and redo walk an EditHistory in which `done` counts the steps now applied. Undo lowers
 * `done` and applies steps[done] backwards; redo applies steps[done] forwards and then raises
 * `done`. A step either lists cell changes, written back with their before or after values and
 * redrawn one cell at a time, or holds a whole map in `other`. That map is swapped with the one in
 * memory, so the same step serves both directions. Both functions call EndStroke before they look
 * at `done`.
 */
#include "editor/undo.h"

#include <algorithm>

#include "base/wall_clock.h"
#include "battle/battle_setup.h"
#include "battle/battle_sim.h"

namespace ironfield {

namespace {

void SetCells(EditorWorld& world, const EditStep& step, bool undo) {
    auto& objects = world.sim.map.MapObjects;
    auto apply = [&](const CellChange& change) {
        // Index 0 and indices past the end of MapObjects are skipped, so a bad change touches
        // nothing.
        if (change.index < 1 || size_t(change.index) >= objects.size()) return;
        objects[size_t(change.index)] = undo ? change.before : change.after;
        RedrawCell(world.view, world.sim.map, world.resources, change.index);
    };
    // Undo replays changes last to first. When a step changed one cell twice, its first `before`
    // is then written last and the cell ends as it was.
    if (undo)
        std::for_each(step.cells.rbegin(), step.cells.rend(), apply);
    else
        std::for_each(step.cells.begin(), step.cells.end(), apply);
}

// The map on the step's other side comes in; the one in memory takes its place there.
void SwapMap(EditorWorld& world, EditStep& step) {
    BattleSim& sim = world.sim;
    // The map in memory is snapshotted before ClearBattle empties it. The step then holds that
    // map, so applying the step again swaps back.
    MapSnapshot current = TakeSnapshot(sim.map, sim.bots);
    ClearBattle(sim);
    RestoreSnapshot(step.other.front(), sim.map, sim.bots, sim.random, ReadWallClock());
    step.other.front() = std::move(current);
    ShowNewMap(world);
}

void Apply(EditorWorld& world, EditStep& step, bool undo) {
    if (step.other.empty())
        SetCells(world, step, undo);
    else
        SwapMap(world, step);
}

}  // namespace

bool UndoEdit(EditorState& editor, EditorWorld& world) {
    EditHistory& h = editor.history;
    EndStroke(h);
    if (h.done == 0) return false;
    h.done -= 1;
    Apply(world, h.steps[h.done], true);
    return true;
}

bool RedoEdit(EditorState& editor, EditorWorld& world) {
    EditHistory& h = editor.history;
    EndStroke(h);
    if (h.done == h.steps.size()) return false;
    Apply(world, h.steps[h.done], false);
    h.done += 1;
    return true;
}

void KeepCameraOnMap(MapState& map) {
    // The farthest the edge scrolling goes, in whole cells from the top-left.
    const float limitX = float(std::max(0, (map.MapWidth - map.ViewCellsX + 1) * kCellSize));
    const float limitY = float(std::max(0, (map.MapHeight - map.ViewCellsY) * kCellSize));
    map.CameraX = std::clamp(map.CameraX, 0.0f, limitX);
    map.CameraY = std::clamp(map.CameraY, 0.0f, limitY);
}

void ShowNewMap(EditorWorld& world) {
    KeepCameraOnMap(world.sim.map);
    BuildMapSurface(world.view, world.sim.map, world.resources);
}

}  // namespace ironfield
