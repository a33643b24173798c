/*
 * Checks the in-memory battlefield model. NewMap builds a walled grass square, the kind table
 * turns ids 1 to kKindCount into object records, AddMapObject registers flags and bases, and
 * DamageStage grades hit points. ObjectAtPoint and ObjectAtCell must match the fixture's linear
 * walks over MapObjectOrder at cell edges, off the map, on NaN input and where cells hold several
 * objects or none. Further tests cover picking the object under the mouse and drawing free spawn
 * points by team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "world/map_kinds.h"
#include "world/map_lookup.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

TEST(WorldMapModel, NewMapIsAWalledGrassField) {
    Random random;
    MapState map;
    // Spawn points left over from a previous map must be dropped, down to slot 0.
    map.SpawnPoints.resize(3);
    map.MapWidth = map.MapHeight = 50;
    NewMap(map, random, ClockReading{}, Log{});

    // 51 * 51 cells plus the unused slot 0.
    ASSERT_EQ(map.MapObjects.size(), 2602u);
    EXPECT_EQ(std::count_if(map.MapObjects.begin(), map.MapObjects.end(),
                            [](const MapObject& o) { return o.KindKey == "wall_1"; }),
              200);
    // 2601 cells less the 200 border walls.
    EXPECT_EQ(std::count_if(map.MapObjects.begin(), map.MapObjects.end(),
                            [](const MapObject& o) { return o.KindKey == "grass_1"; }),
              2401);
    // MapGrid holds the kind id of each cell, matching the objects.
    EXPECT_EQ(std::count(map.MapGrid.begin(), map.MapGrid.end(), 1), 200);
    EXPECT_EQ(std::count(map.MapGrid.begin(), map.MapGrid.end(), 4), 2401);
    EXPECT_EQ(map.SpawnPoints.size(), 1u);
    EXPECT_EQ(map.Bases.size(), 1u);

    // Objects in row order, positioned by their cells.
    const MapObject& last = map.MapObjects.back();
    EXPECT_EQ(last.CellX, 50);
    EXPECT_EQ(last.CellY, 50);
    // X is the cell times 25 pixels: 50 * 25.
    EXPECT_EQ(last.X, 1250);
    // Index 53 is zero-based cell 52 = 1 * 51 + 1, so cell (1, 1).
    EXPECT_EQ(map.MapObjects[53].CellX, 1);
    EXPECT_EQ(map.MapObjects[53].CellY, 1);

    // The order is a permutation of the object indexes 1 to 2601, slot 0 excluded.
    std::vector<ObjectIndex> order = map.MapObjectOrder;
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], ObjectIndex(i + 1));
    EXPECT_EQ(order.size(), 2601u);
}

// Every known kind maps back to its own id, uses the texture with that id and starts undamaged.
TEST(WorldMapModel, KindTableRowsAndKeys) {
    for (int id = 1; id <= kKindCount; ++id) {
        const MapObject o = NewMapObjectRecord(id);
        EXPECT_EQ(KindId(o.KindKey), id);
        EXPECT_TRUE(o.Active);
        EXPECT_EQ(o.Texture, id);
        EXPECT_EQ(o.HitPoints, o.MaxHitPoints);
    }
    const MapObject barrels = NewMapObjectRecord(15);
    EXPECT_EQ(barrels.KindKey, "barrels_1");
    EXPECT_EQ(barrels.DestroyOverlay, "explosion_1");
    EXPECT_EQ(barrels.ExplosionDamage, 190);
    EXPECT_TRUE(barrels.Destructible && barrels.StopsShells && barrels.BlocksTanks && barrels.Crushable);
    const MapObject bush = NewMapObjectRecord(9);
    EXPECT_EQ(bush.MaxHitPoints, 12);
    EXPECT_FALSE(bush.StopsShells);
    EXPECT_TRUE(bush.BlocksTanks);
    EXPECT_FLOAT_EQ(bush.SpeedFactor, 0.8f);
    // Kind 12 turns into kind 6 when destroyed and has no overlay.
    EXPECT_EQ(NewMapObjectRecord(12).DestroyedKind, 6);
    EXPECT_EQ(NewMapObjectRecord(12).DestroyOverlay, "");
    EXPECT_EQ(NewMapObjectRecord(21).KindKey, "dirt_grass_5");
    EXPECT_EQ(NewMapObjectRecord(25).KindKey, "water_dirt_4");

    // KindId is case-sensitive, and an empty key is 0.
    EXPECT_EQ(KindId("Wall_1"), 0);  // case matters
    EXPECT_EQ(KindId(""), 0);
    // Out-of-table ids, including negative ones, give an inactive record with no texture or hit
    // points, and preview red.
    for (int unknown : {0, 26, 255, -1}) {
        const MapObject o = NewMapObjectRecord(unknown);
        EXPECT_FALSE(o.Active);
        EXPECT_EQ(o.Texture, 0);
        EXPECT_EQ(o.KindKey, "");
        EXPECT_EQ(o.MaxHitPoints, 0);
        EXPECT_EQ(PreviewColor(unknown), Rgb(255, 0, 0));
    }
    EXPECT_EQ(PreviewColor(7), Rgb(64, 128, 192));
}

// Kind 12 is a team 1 flag, 13 a team 2 flag and 16 a base; kind 4 registers nothing.
TEST(WorldMapModel, FlagsAndBasesRegisterTheirCells) {
    MapState map;
    AddMapObject(map, Log{}, 3, 4, 12);
    AddMapObject(map, Log{}, 5, 6, 13);
    AddMapObject(map, Log{}, 7, 8, 16);
    AddMapObject(map, Log{}, 9, 9, 4);
    // Slot 0 plus the two flags.
    ASSERT_EQ(map.SpawnPoints.size(), 3u);
    EXPECT_EQ(map.SpawnPoints[1].CellX, 3);
    EXPECT_EQ(map.SpawnPoints[1].CellY, 4);
    EXPECT_EQ(map.SpawnPoints[1].Team, 1);
    EXPECT_FALSE(map.SpawnPoints[1].Occupied);
    EXPECT_EQ(map.SpawnPoints[2].Team, 2);
    ASSERT_EQ(map.Bases.size(), 2u);
    EXPECT_EQ(map.Bases[1].CellX, 7);
    EXPECT_EQ(map.Bases[1].CaptureLimit, 100);
    EXPECT_EQ(map.Bases[1].Present, std::vector<int16_t>{0});
    // Pixel positions are cells times 25: (3 * 25, 4 * 25).
    EXPECT_EQ(map.MapObjects[1].X, 75);
    EXPECT_EQ(map.MapObjects[1].Y, 100);
}

// For 210 hit points: 170 is stage 1, 126 stage 2, 100 stage 3, 42 stage 4 and 1 stage 5, while
// full and zero are both stage 0.
TEST(WorldMapModel, DamageStages) {
    struct Case {
        int16_t hp, max, stage;
    };
    const Case cases[] = {
        {100, 210, 3}, {210, 210, 0}, {170, 210, 1}, {1, 210, 5}, {0, 210, 0},
        {42, 210, 4},  {126, 210, 2}, {5, 0, 0},  // a kind without hit points never divides by zero
    };
    MapState map;
    map.MapObjects.resize(2);
    for (const Case& c : cases) {
        map.MapObjects[1].HitPoints = c.hp;
        map.MapObjects[1].MaxHitPoints = c.max;
        EXPECT_EQ(DamageStage(map, 1), c.stage) << c.hp << "/" << c.max;
    }
    // An index past the objects is stage 0, not an error.
    EXPECT_EQ(DamageStage(map, 7), 0);
}

TEST(WorldMapModel, LookUpsAgreeWithTheWalkAtCellEdges) {
    Random random;
    MapState map = NewTestMap(50, random);
    // The probes hit each side of the cell edges at 0, 25 and 1250, the map's far edge at 1275 (51
    // * 25), and points off the map.
    const float probes[] = {-25, -0.5f, 0, 0.001f, 12.5f, 24.999f, 25, 25.001f, 50, 1249.9f, 1250, 1275, 1275.01f, 1300};
    for (float x : probes) {
        for (float y : probes) ASSERT_EQ(ObjectAtPoint(map, x, y), WalkByPoint(map, x, y)) << x << "," << y;
    }
    // Right and bottom edges belong to the cell, left and top do not.
    const ObjectIndex first = ObjectAtPoint(map, 25, 25);
    EXPECT_EQ(map.MapObjects[size_t(first)].CellX, 0);
    EXPECT_EQ(map.MapObjects[size_t(ObjectAtPoint(map, 25.01f, 25))].CellX, 1);
    // x = 0 is the left edge of cell 0, which belongs to no cell.
    EXPECT_EQ(ObjectAtPoint(map, 0, 10), 0);
    // NaN finds nothing instead of an arbitrary cell.
    EXPECT_EQ(ObjectAtPoint(map, NAN, 10), 0);

    // ObjectAtCell adds the camera to screen coordinates: cell = floor((s + CameraX) / 25).
    map.CameraX = 30;
    map.CameraY = 0;
    for (float s : {-31.f, -30.f, -5.f, 0.f, 19.f, 20.f, 1244.f, 1245.f}) {
        const int cx = int(std::floor((s + 30) / 25));
        const int cy = int(std::floor(s / 25));
        ASSERT_EQ(ObjectAtCell(map, s, s), WalkByCell(map, cx, cy)) << s;
    }
    // (1300 + 30) / 25 gives column 53, past the last column 50, so -1.
    EXPECT_EQ(ObjectAtCell(map, 1300, 10), -1);
}

// Cell (1, 0) holds three objects and some cells none, so the look-ups must return the first in a
// freshly shuffled order each round.
TEST(WorldMapModel, LookUpsOnAPartialMapFindTheFirstObjectInTheOrderOrNone) {
    // A cell with two objects and cells with none, as a broken build could leave.
    MapState map;
    map.MapWidth = map.MapHeight = 3;
    for (auto [x, y, kind] : {std::tuple{0, 0, 1}, {1, 0, 4}, {1, 0, 2}, {2, 1, 5}, {1, 0, 3}})
        AddMapObject(map, Log{}, int16_t(x), int16_t(y), kind);
    Random random;
    for (int round = 0; round < 20; ++round) {
        BuildMapObjectOrder(map, random, ClockReading{});
        for (int cy = -1; cy <= 4; ++cy) {
            for (int cx = -1; cx <= 4; ++cx) {
                ASSERT_EQ(ObjectAtCell(map, float(cx * 25), float(cy * 25)), WalkByCell(map, cx, cy));
                ASSERT_EQ(ObjectAtPoint(map, float(cx * 25 + 1), float(cy * 25 + 25)),
                          WalkByPoint(map, float(cx * 25 + 1), float(cy * 25 + 25)));
            }
        }
    }
    // Cell (0, 1) is empty: ObjectAtCell gives -1 while ObjectAtPoint gives 0.
    EXPECT_EQ(ObjectAtCell(map, 0, 25), -1);
    EXPECT_EQ(ObjectAtPoint(map, 10, 30), 0);
}

// Points on or outside the view's edges return false and leave the selection as it was.
TEST(WorldMapModel, ObjectUnderMouseOnlyInsideTheView) {
    Random random;
    MapState map = NewTestMap(50, random);
    map.SelectedObject = 77;
    for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {1190, 10}, {10, 800}, {-5, 10}}) {
        EXPECT_FALSE(ObjectUnderMouse(map, x, y));
        EXPECT_EQ(map.SelectedObject, 77);
    }
    // With the camera at 25, screen (1189, 799) lies on map cell (48, 31).
    map.CameraX = 25;
    ASSERT_TRUE(ObjectUnderMouse(map, 1189, 799));
    const MapObject& selected = map.MapObjects[size_t(map.SelectedObject)];
    EXPECT_EQ(selected.CellX, 48);  // (25 + 1189) / 25
    EXPECT_EQ(selected.CellY, 31);
    // Over the view but past the map's edge: nothing is selected.
    map.CameraX = 1000;
    // Inside the view but at column 80, past the map, the selection is cleared to 0.
    EXPECT_FALSE(ObjectUnderMouse(map, 1000, 10));
    EXPECT_EQ(map.SelectedObject, 0);
}

// 0 means the team has no spawn point at all, and -1 that all of its points are occupied.
TEST(WorldMapModel, FreeSpawnPoints) {
    MapState map;
    Random random;
    // Slot 0 alone: no spawn points.
    EXPECT_EQ(FindFreeSpawn(map, random, 1, true), 0);
    for (int i = 0; i < 4; ++i) AddMapObject(map, Log{}, int16_t(i), 0, i % 2 ? 13 : 12);  // green 1, 3; red 2, 4
    // Without randomness the first free point of the team is taken.
    EXPECT_EQ(FindFreeSpawn(map, random, 1, false), 1);
    EXPECT_EQ(FindFreeSpawn(map, random, 2, false), 2);
    std::set<int> drawn;
    // The random draw covers both team 2 points over 200 tries.
    for (int i = 0; i < 200; ++i) drawn.insert(FindFreeSpawn(map, random, 2, true));
    EXPECT_EQ(drawn, (std::set<int>{2, 4}));

    map.SpawnPoints[1].Occupied = true;
    EXPECT_EQ(FindFreeSpawn(map, random, 1, false), 3);
    EXPECT_EQ(FindFreeSpawn(map, random, 1, true), 3);
    map.SpawnPoints[3].Occupied = true;
    map.SpawnPoints[3].Counter1 = 5;
    // Both team 1 points are now occupied.
    EXPECT_EQ(FindFreeSpawn(map, random, 1, true), -1);
    // Team 3 has no points, so 0 rather than -1.
    EXPECT_EQ(FindFreeSpawn(map, random, 3, true), 0);

    // Clears both the occupied flag and Counter1 on every point.
    ResetSpawnPoints(map);
    EXPECT_FALSE(map.SpawnPoints[3].Occupied);
    EXPECT_EQ(map.SpawnPoints[3].Counter1, 0);
    EXPECT_EQ(FindFreeSpawn(map, random, 1, false), 1);
}

}  // namespace
}  // namespace ironfield
