#pragma once
// Undo and redo of the editor's changes to the map: a paint stroke (every cell
// painted while the button was held) or a whole new map ("Очистить", a loaded map).
// Saving does not touch the history.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "bots/waypoints.h"
#include "world/map_model.h"

namespace ironfield {

// Steps kept; the oldest goes when a new one would exceed it.
constexpr size_t kHistoryDepth = 100;

struct CellChange {
    ObjectIndex index = 0;
    MapObject before, after;
};

// A whole map, small enough to keep a hundred of: each object is its kind id unless
// it differs from a fresh object of that kind in its cell (damaged by a test drive).
// The spawn points and bases are kept as they were registered, and the route points,
// which a new map empties.
struct MapSnapshot {
    int16_t MapWidth = 0, MapHeight = 0;
    std::vector<uint8_t> kinds;  // of objects 1..N
    std::vector<std::pair<ObjectIndex, MapObject>> odd;
    std::vector<SpawnPoint> SpawnPoints;
    std::vector<Base> Bases;
    std::vector<BotWaypoint> BotWaypoints;
};

// A stroke has cells; a whole-map step holds the map on its other side, which undo
// and redo swap with the map in memory.
struct EditStep {
    std::vector<CellChange> cells;
    std::vector<MapSnapshot> other;  // one snapshot for a whole-map step, none for a stroke
};

struct EditHistory {
    std::deque<EditStep> steps;
    size_t done = 0;          // steps before this one can be undone, the rest redone
    bool strokeOpen = false;  // the last step is a stroke still being painted
};

// A painted cell joins the open stroke, or starts one. Drops the steps to redo.
void RecordCell(EditHistory& history, ObjectIndex index, const MapObject& before, const MapObject& after);
// The button came up: the next painted cell starts a new stroke.
void EndStroke(EditHistory& history);
// A whole-map change; `before` is the map as it was. Drops the steps to redo.
void RecordMapChange(EditHistory& history, MapSnapshot before);

MapSnapshot TakeSnapshot(const MapState& map, const BotState& bots);
// Rebuilds the map from the snapshot (a fresh object order, the generator reseeded
// from `clock`) and its route points.
void RestoreSnapshot(const MapSnapshot& snapshot, MapState& map, BotState& bots, Random& random, ClockReading clock);

}  // namespace ironfield
