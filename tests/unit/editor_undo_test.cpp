/*
 * Checks the edit history. A stroke or a clear of the map is one step that undo takes back and
 * redo restores, and a new stroke drops whatever could be redone. Saving leaves the history as it
 * is, and only the newest kHistoryDepth steps are kept.
 */
#include "editor/undo.h"
#include "editor_fixture.h"

namespace ironfield {
namespace {

class EditorUndo : public EditorTest {
protected:
    // A stroke: the cells painted between a press and the next.
    void Stroke(int kind, std::initializer_list<std::pair<int, int>> cells) {
        // Closing the previous stroke first makes each call one history step.
        EndStroke(editor.history);
        Pick(kind);
        for (auto [cx, cy] : cells) Paint(cx, cy);
    }
    bool Undo() { return UndoEdit(editor, world); }
    bool Redo() { return RedoEdit(editor, world); }
};

TEST_F(EditorUndo, AStrokeIsTakenBackWholeAndBroughtBack) {
    // The repeated (4, 3) still leaves a single step, which undo reverts whole.
    Stroke(KindWater, {{3, 3}, {4, 3}, {4, 3}, {5, 3}});
    Stroke(KindRoad, {{4, 3}});
    ASSERT_EQ(editor.history.steps.size(), 2u);
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Cell(4, 3).KindKey, "water_1");
    EXPECT_TRUE(Undo());
    for (int x : {3, 4, 5}) EXPECT_EQ(Cell(x, 3).KindKey, "grass_1") << x;
    EXPECT_FALSE(Undo());
    EXPECT_TRUE(Redo());
    for (int x : {3, 4, 5}) EXPECT_EQ(Cell(x, 3).KindKey, "water_1") << x;
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Cell(4, 3).KindKey, "road_1");
    EXPECT_FALSE(Redo());
}

TEST_F(EditorUndo, ANewStrokeDropsTheStepsToRedo) {
    Stroke(KindWater, {{3, 3}});
    Stroke(KindRoad, {{4, 4}});
    Undo();
    // The stroke made after the undo drops the road stroke, so it cannot be redone.
    Stroke(KindBush, {{5, 5}});
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Cell(4, 4).KindKey, "grass_1");
    Undo();
    Undo();
    EXPECT_EQ(Cell(3, 3).KindKey, "grass_1");
    EXPECT_EQ(Cell(5, 5).KindKey, "grass_1");
}

TEST_F(EditorUndo, AClearIsTakenBackWithItsMapAndRoutePoints) {
    Stroke(KindSpawnGreen, {{6, 6}});
    Action(ControlSaveMap);
    Action(ControlLoadMap);  // the flag is registered now
    Stroke(KindSpawnRed, {{9, 9}});  // painted, not registered
    MapObject& damaged = sim.map.MapObjects[size_t(CellObject(2, 2))];
    damaged.HitPoints = 10;
    AddWaypoint(sim.bots, log, 4, 6, 0, 0, 0, 1, 0);
    // A copy used after the undo to compare the cells, hit points included.
    const MapState before = sim.map;

    fields.size = "120";
    Action(ControlClearMap);
    ASSERT_EQ(sim.map.MapWidth, 120);
    EXPECT_TRUE(Undo());
    EXPECT_EQ(sim.map.MapWidth, 50);
    EXPECT_EQ(view.MapSurface.width, 51 * kCellSize);
    EXPECT_EQ(sim.map.MapObjects, before.MapObjects);
    ASSERT_EQ(sim.map.SpawnPoints.size(), 2u);  // the red flag still needs a save and a load
    EXPECT_EQ(sim.map.SpawnPoints[1].CellX, 6);
    // The route point added before the clear is back too.
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 2u);
    EXPECT_EQ(Cell(6, 6).KindKey, "spawn_green_1");  // look-ups work on the restored map

    EXPECT_TRUE(Redo());
    EXPECT_EQ(sim.map.MapWidth, 120);
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 1u);
    EXPECT_TRUE(Undo());  // the clear again
    EXPECT_TRUE(Undo());  // the red flag's stroke
    EXPECT_EQ(Cell(9, 9).KindKey, "grass_1");
}

TEST_F(EditorUndo, SavingKeepsTheHistory) {
    Stroke(KindWater, {{3, 3}});
    Action(ControlSaveMap);
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Cell(3, 3).KindKey, "grass_1");
}

TEST_F(EditorUndo, AHundredStepsAreKept) {
    // 101 strokes on distinct cells, from x 1 along row 1. Only the last kHistoryDepth can be
    // undone, so the first, road at (1, 1), stays.
    for (int i = 0; i < 101; ++i) Stroke(i % 2 ? KindWater : KindRoad, {{1 + i % 40, 1 + i / 40}});
    int undone = 0;
    while (Undo()) ++undone;
    EXPECT_EQ(undone, int(kHistoryDepth));
    EXPECT_EQ(Cell(1, 1).KindKey, "road_1");  // the first stroke is the one that went
    EXPECT_EQ(Cell(2, 1).KindKey, "grass_1");
}

}  // namespace
}  // namespace ironfield
