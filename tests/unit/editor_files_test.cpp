/*
 * Checks how the editor's save and load actions pick their files. Route points go by the selected
 * route map and map cells by the name field. A failing action shows a notice, writes to the log
 * and leaves the edited map, the points and the history as they were.
 */
#include "editor_fixture.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

// The second line of every failure notice here.
const char* const kSeeLog = "Смотрите содержимое файла log.txt в папке игры.";

TEST_F(EditorTest, RoutePointsGoWithTheSelectedMapWhateverTheNameFieldSays) {
    fields.name = "B";
    fields.routeMap = "A";
    AddWaypoint(sim.bots, log, 4, 6, 1.5f, 2.5f, 0, 1, 0);
    EXPECT_EQ(Action(ControlSaveRoutes),
              (Notice{"Сохранение точек ботов", {"Точки ботов для карты [A] сохранены."}, false}));
    // Two records: the placeholder and the one point.
    EXPECT_EQ(ReadBytes(Maps() / "A.wpb").size(), 2 * kWaypointRecordSize);
    EXPECT_FALSE(std::filesystem::exists(Maps() / "B.wpb"));

    Action(ControlClearRoutes);
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 1u);
    EXPECT_EQ(Action(ControlLoadRoutes),
              (Notice{"Загрузка точек ботов", {"Точки ботов карты [A] загружены."}, false}));
    ASSERT_EQ(sim.bots.BotWaypoints.size(), 2u);
    EXPECT_EQ(sim.bots.BotWaypoints[1].CellY, 6);
}

TEST_F(EditorTest, WithNoMapSelectedRoutePointsTouchNoFile) {
    fields.routeMap = "";
    AddWaypoint(sim.bots, log, 4, 6, 0, 0, 0, 1, 0);
    EXPECT_EQ(Action(ControlSaveRoutes), (Notice{"Ошибка сохранения точек ботов",
                                                 {"Точки ботов для карты [] не сохранены.", kSeeLog}, true}));
    EXPECT_EQ(Action(ControlLoadRoutes),
              (Notice{"Ошибка загрузки точек ботов", {"Точки ботов карты [] не загружены.", kSeeLog}, true}));
    // The point added above is still there after the failed load.
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 2u);
    // Neither action created a file, and each failure was logged.
    EXPECT_TRUE(std::filesystem::is_empty(Maps()));
    EXPECT_NE(ReadText(log.path).find("EXCEPTION"), std::string::npos);
}

TEST_F(EditorTest, MapFilesUseTheNameField) {
    Pick(KindBrick);
    Paint(3, 4);
    fields.name = "Field";
    Action(ControlSaveMap);
    const std::vector<uint8_t> bytes = ReadBytes(Maps() / "Field.wrp");
    ASSERT_EQ(bytes.size(), 51u * 51u);
    // Cells are stored row by row, 51 to a side, so cell (3, 4) is byte 4 × 51 + 3.
    EXPECT_EQ(bytes[4 * 51 + 3], KindBrick);
    EXPECT_EQ(bytes[0], KindWall);
    EXPECT_EQ(bytes[51 + 1], KindGrass);

    fields.name = "../escape";
    EXPECT_EQ(Action(ControlSaveMap),
              (Notice{"Ошибка сохранения карты", {"Карта [../escape] не сохранена.", kSeeLog}, true}));
}

TEST_F(EditorTest, AMapThatCannotBeLoadedLeavesTheEditedMap) {
    Pick(KindWater);
    Paint(8, 8);
    AddWaypoint(sim.bots, log, 4, 6, 0, 0, 0, 1, 0);
    fields.name = "Missing";
    EXPECT_EQ(Action(ControlLoadMap),
              (Notice{"Ошибка загрузки карты", {"Карта [Missing] не загружена.", kSeeLog}, true}));
    EXPECT_EQ(Cell(8, 8).KindKey, "water_1");
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 2u);
    EXPECT_EQ(editor.history.steps.size(), 1u);  // the stroke only
}

TEST_F(EditorTest, ALoadedMapTakesItsSizeFromTheFile) {
    // 63001 bytes are 251 × 251 cells, so the loaded map is 250 wide and its surface 251 cells
    // across.
    std::vector<uint8_t> bytes(63001, KindRoad);
    WriteBytes(Maps() / "Big.wrp", bytes);
    fields.name = "Big";
    Action(ControlLoadMap);
    EXPECT_EQ(sim.map.MapWidth, 250);
    EXPECT_EQ(view.MapSurface.width, 251 * kCellSize);
    EXPECT_EQ(Cell(100, 100).KindKey, "road_1");
}

}  // namespace
}  // namespace ironfield
