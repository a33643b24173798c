#pragma once
// The battlefield: a square grid of 25 x 25 pixel cells, one map object per cell,
// and the spawn points and bases that the grid's flag and base cells imply.
#include <cstdint>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"

namespace ironfield {

constexpr int kCellSize = 25;
constexpr int16_t kMaxMapIndex = 250;  // the largest map is 251 x 251 cells

// Object indices reach 251 x 251 = 63001, more than a 16-bit index can hold.
using ObjectIndex = int32_t;

struct MapObject {
    float X = 0, Y = 0;  // pixel position of the cell's top-left corner
    int16_t CellX = 0, CellY = 0;
    int16_t Texture = 0;  // kind id whose picture draws the cell (Resources::TextureObj); 0 = none
    std::string KindKey;  // the key the object was created with; saving rebuilds the grid from it
    bool Active = false;
    int16_t MaxHitPoints = 0;
    int16_t HitPoints = 0;
    bool Destructible = false;
    float SpeedFactor = 0;
    bool StopsShells = false;
    int16_t DamageStage = 0;  // 0 undamaged, else the damage overlay 1..5
    bool BlocksTanks = false;
    bool Crushable = false;
    int16_t DestroyedKind = 0;
    std::string DestroyOverlay;
    int16_t ExplosionDamage = 0;

    bool operator==(const MapObject&) const = default;
};

struct SpawnPoint {
    bool Occupied = false;
    int16_t Counter1 = 0, Counter2 = 0;  // cleared together with Occupied
    int16_t CellX = 0, CellY = 0;
    int16_t Team = 0;  // 1 green, 2 red

    bool operator==(const SpawnPoint&) const = default;
};

struct Base {
    int16_t CellX = 0, CellY = 0;
    std::vector<int16_t> TeamCounters;  // one per team index, sized when a battle starts
    int16_t CaptureLimit = 100;
    std::vector<int16_t> Present{0};

    bool operator==(const Base&) const = default;
};

struct MapState {
    int16_t MapWidth = 100;  // highest cell index in x
    int16_t MapHeight = 100;  // highest cell index in y
    std::vector<uint8_t> MapGrid;  // kind ids, x fastest: MapGrid[y * (MapWidth + 1) + x]
    std::vector<MapObject> MapObjects{1};  // element 0 stays blank
    std::vector<ObjectIndex> MapObjectOrder;  // a random permutation of 1..N, rebuilt with the grid
    std::vector<SpawnPoint> SpawnPoints{1};
    std::vector<Base> Bases{1};
    float CameraX = 0, CameraY = 0;
    int16_t ViewCellsX = 58, ViewCellsY = 36;
    ObjectIndex SelectedObject = 0;

    // For every cell the object that the walk over MapObjectOrder finds first (0: none),
    // so that look-ups by cell or pixel answer in constant time. Built with the order.
    // A map built or loaded whole has one object per cell in creation order; then the
    // object of a cell is computed and the table stays empty.
    std::vector<ObjectIndex> CellIndex;
    int32_t CellIndexWidth = 0, CellIndexHeight = 0;
    bool CellIndexRegular = false;

    bool operator==(const MapState&) const = default;
};

// A fresh record of the kind (position fields zero; all zero for an unknown id).
MapObject NewMapObjectRecord(int kind);

// Appends an object for the cell; kinds 12 and 13 add a spawn point, 16 a base.
void AddMapObject(MapState& map, const Log& log, int16_t cellX, int16_t cellY, int kind);
void AddSpawnPoint(MapState& map, int16_t cellX, int16_t cellY, int16_t team);
void AddBase(MapState& map, int16_t cellX, int16_t cellY);

// A walled grass field of the current MapWidth x MapHeight. The route points, the
// battle's tanks, shells, effects, sprites and participants belong to the battle and
// the caller empties them.
void NewMap(MapState& map, Random& random, ClockReading clock, const Log& log);

// Replaces the map with the square grid of highest index n ((n + 1)² kind ids, row by
// row), one object per cell, as a map file is loaded. May throw std::bad_alloc.
void MapFromGrid(MapState& map, Random& random, ClockReading clock, const Log& log, int16_t n,
                 std::vector<uint8_t> grid);

// Reseeds the generator from the caller's reading of the clock, shuffles the object
// indices into MapObjectOrder and rebuilds the cell index from it.
void BuildMapObjectOrder(MapState& map, Random& random, ClockReading clock);

// How damaged object `index` looks, 0..5.
int16_t DamageStage(const MapState& map, ObjectIndex index);

void ResetSpawnPoints(MapState& map);

// A free spawn point of the team: 0 when the team has none, -1 when all are occupied.
// Drawn at random, or the lowest one when `random` is false. Every cell of a map can be
// a flag, far more than a 16-bit index holds.
int32_t FindFreeSpawn(const MapState& map, Random& generator, int16_t team, bool random);

// The grid byte of a cell, or 0 outside the grid.
uint8_t GridAt(const MapState& map, int x, int y);

}  // namespace ironfield
