/*
 * Builds and queries the map model: NewMap makes a walled grass field and MapFromGrid loads a grid
 * of kind ids. Both append one object per cell through AddMapObject, which also records spawn
 * points and bases for flag and base kinds. Both then end in BuildMapObjectOrder, which shuffles
 * the object indices and rebuilds the cell index, so it has to follow any whole rebuild of
 * MapObjects. Element 0 of MapObjects, SpawnPoints and Bases is reset to a blank record first, and
 * real entries start at 1.
 */
#include "world/map_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/numeric.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"

namespace ironfield {

MapObject NewMapObjectRecord(int kind) {
    MapObject object;
    const ObjectKind& data = KindData(kind);
    // An id outside 1..kKindCount gets the default record: inactive, Texture 0 and no hit points.
    if (kind < 1 || kind > kKindCount) return object;
    object.Texture = static_cast<int16_t>(kind);
    object.KindKey = data.Key;
    object.Active = true;
    object.MaxHitPoints = data.HitPoints;
    object.HitPoints = data.HitPoints;
    object.Destructible = data.Destructible;
    object.SpeedFactor = data.SpeedFactor;
    object.StopsShells = data.StopsShells;
    object.BlocksTanks = data.BlocksTanks;
    object.Crushable = data.Crushable;
    object.DestroyedKind = data.DestroyedKind;
    object.DestroyOverlay = data.DestroyOverlay;
    object.ExplosionDamage = data.ExplosionDamage;
    return object;
}

void AddMapObject(MapState& map, const Log& log, int16_t cellX, int16_t cellY, int kind) {
    try {
        MapObject object = NewMapObjectRecord(kind);
        // The pixel position is the cell's top-left corner, so cell (4, 2) lands at (100, 50).
        object.X = float(cellX) * kCellSize;
        object.Y = float(cellY) * kCellSize;
        object.CellX = cellX;
        object.CellY = cellY;
        map.MapObjects.push_back(std::move(object));
        // Flag cells add spawn points of team 1 and team 2, and base cells add a base, each after
        // the list's blank element 0.
        if (kind == KindSpawnGreen) AddSpawnPoint(map, cellX, cellY, 1);
        if (kind == KindSpawnRed) AddSpawnPoint(map, cellX, cellY, 2);
        if (kind == KindBase) AddBase(map, cellX, cellY);
    } catch (const std::bad_alloc&) {
        // A failed append leaves the cell without an object and is only logged; the callers' loops
        // go on with the next cell.
        WriteLog(log,
                 "Ошибка создания объекта  id:" + std::to_string(kind) +
                     " MapObjects:" + std::to_string(map.MapObjects.size() - 1) + " #" + std::to_string(ENOMEM) +
                     ": " + std::strerror(ENOMEM),
                 LogException);
    }
}

void AddSpawnPoint(MapState& map, int16_t cellX, int16_t cellY, int16_t team) {
    SpawnPoint point;
    point.CellX = cellX;
    point.CellY = cellY;
    point.Team = team;
    map.SpawnPoints.push_back(point);
}

void AddBase(MapState& map, int16_t cellX, int16_t cellY) {
    Base base;
    base.CellX = cellX;
    base.CellY = cellY;
    map.Bases.push_back(std::move(base));
}

void NewMap(MapState& map, Random& random, ClockReading clock, const Log& log) {
    // The editor only offers 50..250; anything else would size the surface absurdly.
    map.MapWidth = std::clamp<int16_t>(map.MapWidth, 0, kMaxMapIndex);
    map.MapHeight = std::clamp<int16_t>(map.MapHeight, 0, kMaxMapIndex);
    map.SpawnPoints.assign(1, SpawnPoint{});
    map.Bases.assign(1, Base{});
    map.MapObjects.assign(1, MapObject{});

    // Highest indices are stored, so the grid is one larger each way. MapWidth 100 gives 101 x 101
    // = 10201 cells and, with the blank element, 10202 objects, which the reserve makes room for.
    const int width = map.MapWidth + 1;
    const int height = map.MapHeight + 1;
    map.MapGrid.assign(size_t(width) * size_t(height), 0);
    map.MapObjects.reserve(size_t(width) * size_t(height) + 1);
    for (int16_t y = 0; y <= map.MapHeight; ++y) {
        for (int16_t x = 0; x <= map.MapWidth; ++x) {
            // Cells on index 0 or on the highest index form the wall ring. Objects are appended
            // row by row, so here the object of cell (x, y) is y * width + x + 1.
            const bool border = x == 0 || y == 0 || x == map.MapWidth || y == map.MapHeight;
            const uint8_t kind = border ? KindWall : KindGrass;
            map.MapGrid[size_t(y) * size_t(width) + size_t(x)] = kind;
            AddMapObject(map, log, x, y, kind);
        }
    }
    BuildMapObjectOrder(map, random, clock);
}

void MapFromGrid(MapState& map, Random& random, ClockReading clock, const Log& log, int16_t n,
                 std::vector<uint8_t> grid) {
    const size_t cells = grid.size();
    map.MapWidth = n;
    map.MapHeight = n;
    map.MapGrid = std::move(grid);
    map.SpawnPoints.assign(1, SpawnPoint{});
    map.Bases.assign(1, Base{});
    map.MapObjects.assign(1, MapObject{});
    map.MapObjects.reserve(cells + 1);
    for (int16_t y = 0; y <= n; ++y) {
        // The grid is read row by row with stride n + 1, so it must hold at least (n + 1)² bytes;
        // each byte is passed on as the kind id.
        for (int16_t x = 0; x <= n; ++x) AddMapObject(map, log, x, y, map.MapGrid[size_t(y) * size_t(n + 1) + size_t(x)]);
    }
    BuildMapObjectOrder(map, random, clock);
}

void BuildMapObjectOrder(MapState& map, Random& random, ClockReading clock) {
    random.ReseedFromClock(clock);
    // Objects 1..count fill count slots; a map holding only the blank element gives an empty
    // order.
    const size_t count = map.MapObjects.size() - 1;
    map.MapObjectOrder.assign(count, 0);
    for (size_t index = 1; index <= count; ++index) {
        size_t slot;
        do {
            // A slot is drawn from the scaled random value and drawn again while it is taken, so
            // no slot is filled twice; later indices need more draws as the slots fill.
            slot = static_cast<size_t>(FloorInt(double(random.Next()) * double(count)));
        } while (map.MapObjectOrder[slot] != 0);
        map.MapObjectOrder[slot] = static_cast<ObjectIndex>(index);
    }
    // The cell index is derived from the order, so it is rebuilt every time the order changes.
    BuildCellIndex(map);
}

int16_t DamageStage(const MapState& map, ObjectIndex index) {
    if (index < 1 || size_t(index) >= map.MapObjects.size()) return 0;
    const MapObject& object = map.MapObjects[size_t(index)];
    // Kinds without hit points (unknown ids) would divide by zero; they look undamaged.
    if (object.HitPoints == 0 || object.MaxHitPoints <= 0) return 0;
    // Percent of health left, floored: 70 of 200 hit points gives 35 and stage 4. 80..99 gives 1,
    // 100 or more gives 0, and anything below 20, negative hit points included, gives 5.
    const int p = FloorInt(100.0 / object.MaxHitPoints * object.HitPoints);
    if (p < 20) return 5;
    if (p < 40) return 4;
    if (p < 60) return 3;
    if (p < 80) return 2;
    if (p >= 100) return 0;
    return 1;
}

void ResetSpawnPoints(MapState& map) {
    // Element 0 is cleared too; the team and cell of each point and the list itself are kept.
    for (SpawnPoint& point : map.SpawnPoints) {
        point.Occupied = false;
        point.Counter1 = 0;
        point.Counter2 = 0;
    }
}

int32_t FindFreeSpawn(const MapState& map, Random& generator, int16_t team, bool random) {
    const auto& points = map.SpawnPoints;
    auto isFree = [&](size_t i) { return i >= 1 && i < points.size() && points[i].Team == team && !points[i].Occupied; };
    bool any = false;
    int32_t lowest = 0;
    // One pass tells whether the team owns any point and finds its lowest free one; points of
    // other teams and element 0 are ignored.
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].Team != team) continue;
        any = true;
        if (isFree(i) && lowest == 0) lowest = static_cast<int32_t>(i);
    }
    if (!any) return 0;
    if (lowest == 0) return -1;
    if (!random) return lowest;
    // With Next() below 1, the added 0.9999 lets the floor reach the last index, size - 1. Index
    // 0, other teams' points and occupied points are drawn again. The loop ends because the pass
    // above found at least one free point.
    const double span = double(points.size() - 1) + 0.9999;
    for (;;) {
        const size_t drawn = static_cast<size_t>(FloorInt(double(generator.Next()) * span));
        if (isFree(drawn)) return static_cast<int32_t>(drawn);
    }
}

uint8_t GridAt(const MapState& map, int x, int y) {
    // Both the map bounds and the grid's length are checked, so a grid shorter than the sizes
    // imply also reads as 0.
    if (x < 0 || y < 0 || x > map.MapWidth || y > map.MapHeight) return 0;
    const size_t at = size_t(y) * size_t(map.MapWidth + 1) + size_t(x);
    return at < map.MapGrid.size() ? map.MapGrid[at] : 0;
}

}  // namespace ironfield
