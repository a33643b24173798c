/*
 * Checks how the size field becomes a square map when the map is cleared, including the clamping
 * notices and how the field is rewritten.
 */
#include "editor/map_size.h"
#include "editor_fixture.h"

namespace ironfield {
namespace {

const Notice kTooLarge{"Ошибка размера карты",
                       {"Карта не должна превышать размер 250х250.", "Будет установлен максимальный размер карты."},
                       true};
const Notice kTooSmall{"Ошибка размера карты",
                       {"Карта не должна быть меньше размера 50х50.", "Будет установлен минимальный размер карты."},
                       true};

TEST_F(EditorTest, ClearMakesASquareMapOfTheFieldsSize) {
    struct Case {
        const char* typed;
        int side;  // cells a side
        const char* shown;
        std::optional<Notice> notice;
    };
    // A size of n gives n + 1 cells to a side. Text that reads no number gives 100 with no notice,
    // and a number followed by other text is used while the field is left as typed. Values outside
    // 50 to 250 are clamped with a notice.
    const Case cases[] = {
        {"75", 76, "75", std::nullopt},       {"250", 251, "250", std::nullopt}, {"251", 251, "250", kTooLarge},
        {"49", 51, "50", kTooSmall},           {"abc", 101, "100", std::nullopt}, {"", 101, "100", std::nullopt},
        {"-5", 51, "50", kTooSmall},           {"60x", 61, "60x", std::nullopt},  {"99999999999999999999", 251, "250", kTooLarge},
    };
    for (const Case& c : cases) {
        fields.size = c.typed;
        EXPECT_EQ(Action(ControlClearMap), c.notice) << c.typed;
        EXPECT_EQ(fields.size, c.shown) << c.typed;
        EXPECT_EQ(sim.map.MapWidth + 1, c.side) << c.typed;
        EXPECT_EQ(sim.map.MapHeight, sim.map.MapWidth) << c.typed;
        EXPECT_EQ(sim.map.MapObjects.size(), size_t(c.side * c.side + 1)) << c.typed;
        EXPECT_EQ(view.MapSurface.width, c.side * kCellSize) << c.typed;
        // The last column is border wall and the one before it is grass.
        EXPECT_EQ(Cell(c.side - 1, 3).KindKey, "wall_1") << c.typed;
        EXPECT_EQ(Cell(c.side - 2, 3).KindKey, "grass_1") << c.typed;
    }
}

TEST(EditorMapSize, FractionsRoundHalfToEvenInsideTheRange) {
    // Halves round to the even neighbour: 50.5 gives 50 and 51.5 gives 52.
    EXPECT_EQ(ChooseMapSize("50.5").size, 50);
    EXPECT_EQ(ChooseMapSize("51.5").size, 52);
    EXPECT_EQ(ChooseMapSize(" 80").size, 80);
    // The range check sees the fraction, so 49.9 and 250.1 still bring a notice.
    EXPECT_TRUE(ChooseMapSize("49.9").notice.has_value());
    EXPECT_TRUE(ChooseMapSize("250.1").notice.has_value());
}

TEST_F(EditorTest, ANewMapEmptiesTheRoutePointsAndKeepsTheViewOnIt) {
    AddWaypoint(sim.bots, log, 3, 3, 0, 0, 0, 1, 0);
    sim.map.CameraX = 2000;
    fields.size = "60";
    // Clearing to 60 empties the points and pulls the camera back from 2000 to the last scroll
    // position: 61 cells less the 46 shown, times 25, is 375.
    Action(ControlClearMap);
    EXPECT_EQ(sim.bots.BotWaypoints.size(), 1u);
    // The view stays within the new map's scroll range.
    EXPECT_EQ(sim.map.CameraX, float((60 - 46 + 1) * kCellSize));
}

}  // namespace
}  // namespace ironfield
