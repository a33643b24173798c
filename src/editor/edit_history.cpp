/*
 * Keeps the editor's undo steps in a deque capped at kHistoryDepth and packs whole maps into
 * compact snapshots. Painted cells extend one open stroke step until EndStroke or a whole-map
 * change closes it, and every new step first erases the steps that could have been redone. A
 * snapshot stores each object's kind id plus only the objects that differ from a fresh object of
 * that kind in their cell; RestoreSnapshot rebuilds fresh objects and overlays those.
 */
#include "editor/edit_history.h"

#include "world/map_kinds.h"

namespace ironfield {

namespace {

// Objects are made row by row, so object i + 1 stands in cell (i mod width, i div width).
MapObject FreshObject(int kind, size_t i, size_t width) {
    MapObject object = NewMapObjectRecord(kind);
    object.CellX = int16_t(i % width);
    object.CellY = int16_t(i / width);
    object.X = float(object.CellX) * kCellSize;
    object.Y = float(object.CellY) * kCellSize;
    return object;
}

// Cells run from 0 to MapWidth, so a width of 10 gives 11 per row and object 12 (i = 11) stands in
// cell (0, 1); a negative width counts as 0.
size_t WidthOf(int16_t mapWidth) { return size_t(mapWidth < 0 ? 0 : mapWidth) + 1; }

// A new step drops whatever could have been redone, and the oldest step past the depth.
EditStep& PushStep(EditHistory& history) {
    // Steps from index done on are the redoable ones.
    history.steps.erase(history.steps.begin() + std::ptrdiff_t(history.done), history.steps.end());
    history.steps.emplace_back();
    if (history.steps.size() > kHistoryDepth) history.steps.pop_front();
    // done equals the size, so nothing is redoable after a new step.
    history.done = history.steps.size();
    return history.steps.back();
}

}  // namespace

void RecordCell(EditHistory& history, ObjectIndex index, const MapObject& before, const MapObject& after) {
    // After an undo done is below the size, so the next cell pushes a new step and drops the redo
    // steps instead of extending an old stroke.
    const bool extend = history.strokeOpen && history.done == history.steps.size() && history.done > 0;
    EditStep& step = extend ? history.steps.back() : PushStep(history);
    step.cells.push_back({index, before, after});
    history.strokeOpen = true;
}

void EndStroke(EditHistory& history) { history.strokeOpen = false; }

void RecordMapChange(EditHistory& history, MapSnapshot before) {
    history.strokeOpen = false;
    PushStep(history).other.push_back(std::move(before));
}

MapSnapshot TakeSnapshot(const MapState& map, const BotState& bots) {
    MapSnapshot s;
    s.MapWidth = map.MapWidth;
    s.MapHeight = map.MapHeight;
    const size_t width = WidthOf(map.MapWidth);
    // Slot 0 is left out; kinds[i] belongs to object i + 1.
    const size_t count = map.MapObjects.size() - 1;
    s.kinds.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const MapObject& object = map.MapObjects[i + 1];
        const uint8_t kind = KindId(object.KindKey);
        s.kinds[i] = kind;
        if (!(object == FreshObject(kind, i, width))) s.odd.emplace_back(ObjectIndex(i + 1), object);
    }
    s.SpawnPoints = map.SpawnPoints;
    s.Bases = map.Bases;
    s.BotWaypoints = bots.BotWaypoints;
    return s;
}

void RestoreSnapshot(const MapSnapshot& s, MapState& map, BotState& bots, Random& random, ClockReading clock) {
    map.MapWidth = s.MapWidth;
    map.MapHeight = s.MapHeight;
    const size_t width = WidthOf(s.MapWidth);
    map.MapObjects.assign(1, MapObject{});
    map.MapObjects.reserve(s.kinds.size() + 1);
    for (size_t i = 0; i < s.kinds.size(); ++i) map.MapObjects.push_back(FreshObject(s.kinds[i], i, width));
    // Each differing object replaces its fresh one by index.
    for (const auto& [index, object] : s.odd) map.MapObjects[size_t(index)] = object;
    // The grid is what saving would write.
    map.MapGrid = s.kinds;
    map.SpawnPoints = s.SpawnPoints;
    map.Bases = s.Bases;
    // The old selection index may not exist in the rebuilt list.
    map.SelectedObject = 0;
    bots.BotWaypoints = s.BotWaypoints;
    BuildMapObjectOrder(map, random, clock);
}

}  // namespace ironfield
