/*
 * Checks painting with a picked brush: which cells refuse it, what a painted cell's record holds,
 * and why a painted flag becomes a spawn point for the test drive only once the map is saved and
 * loaded again.
 */
#include "editor_fixture.h"

namespace ironfield {
namespace {

TEST_F(EditorTest, NothingIsPaintedBeforeAKindIsPicked) {
    EXPECT_FALSE(Paint(5, 5).has_value());
    Pick(KindWall);  // the wall's button does nothing
    EXPECT_FALSE(BrushPicked(editor));
    EXPECT_FALSE(Paint(5, 5).has_value());
    EXPECT_EQ(Cell(5, 5).KindKey, "grass_1");
    EXPECT_EQ(editor.history.steps.size(), 0u);
}

TEST_F(EditorTest, BorderCellsAreRefused) {
    Pick(KindGrass);
    const Notice refused{"Блокировка редактора", {"Действие отменено.", "Нельзя убирать стены границ карты."}, true};
    // On a 50-cell map the cells run from 0 to 50, so 0 and 50 are the walled border.
    for (auto [cx, cy] : {std::pair{0, 10}, {50, 10}, {10, 0}, {10, 50}}) {
        EXPECT_EQ(Paint(cx, cy), refused) << cx << "," << cy;
        EXPECT_EQ(Cell(cx, cy).KindKey, "wall_1");
    }
    EXPECT_EQ(editor.history.steps.size(), 0u);
}

TEST_F(EditorTest, PaintingReplacesTheWholeRecordButKeepsTheCell) {
    MapObject& before = sim.map.MapObjects[size_t(CellObject(7, 9))];
    before.HitPoints = 3;  // damaged in a test drive
    Pick(KindBarrels);
    EXPECT_FALSE(Paint(7, 9).has_value());
    // The record is rebuilt from the kind, so the 3 hit points are gone. Only the cell and its
    // position, cell × 25, are put back: 7 × 25 = 175 and 9 × 25 = 225.
    MapObject expected = NewMapObjectRecord(KindBarrels);
    expected.CellX = 7;
    expected.CellY = 9;
    expected.X = 175;
    expected.Y = 225;
    EXPECT_EQ(Cell(7, 9), expected);
    // A brush picked from the palette, painted where the mouse is.
    sim.map.CameraX = 100;
    // Mouse (30, 40) with the camera at x 100 is world (130, 40), which is cell (130 / 25, 40 /
    // 25).
    ASSERT_TRUE(ObjectUnderMouse(sim.map, 30, 40));  // cell (5, 1)
    PaintSelected(editor, world);
    EXPECT_EQ(Cell(5, 1).KindKey, "barrels_1");
}

TEST_F(EditorTest, APaintedFlagCountsOnlyAfterSavingAndLoading) {
    Pick(KindSpawnGreen);
    Paint(5, 5);
    const Notice noSpawn{"Ошибка тестирования карты",
                         {"Не указан спаун игрока.", "Установите хотя бы один зеленый флажок точки спауна."},
                         true};
    // The painted flag is not yet a spawn point, so the drive is refused and no player participant
    // is set.
    EXPECT_EQ(Action(ControlTestBattle), noSpawn);
    EXPECT_EQ(sim.battle.PlayerParticipant, 0);

    EXPECT_EQ(Action(ControlSaveMap), (Notice{"Сохранение карты", {"Карта [Alpha] сохранена."}, false}));
    EXPECT_EQ(Action(ControlLoadMap), (Notice{"Загрузка карты", {"Карта [Alpha] загружена."}, false}));
    EXPECT_FALSE(Action(ControlTestBattle).has_value());
    ASSERT_EQ(sim.tanks.Tanks.size(), 2u);  // the kv-1 alone: no route points, no bot
    EXPECT_EQ(sim.tanks.Tanks[1].FullName, sim.tanks.TankTypes[1].FullName);  // catalogue entry 1, the kv-1
    // The tank starts at the centre of the flag's cell, 5 × 25 + 12.
    EXPECT_EQ(sim.tanks.Tanks[1].X, 5 * kCellSize + 12);
    EXPECT_EQ(sim.tanks.Tanks[1].Y, 5 * kCellSize + 12);
}

TEST_F(EditorTest, WithRoutePointsTheTestDriveHasABotOnARedFlag) {
    Pick(KindSpawnGreen);
    Paint(5, 5);
    Pick(KindSpawnRed);
    Paint(40, 40);
    Action(ControlSaveMap);
    Action(ControlLoadMap);
    AddWaypoint(sim.bots, log, 10, 10, 0, 0, 0, 1, 0);
    EXPECT_FALSE(Action(ControlTestBattle).has_value());
    // The route point brings in a third participant, the bot.
    ASSERT_EQ(sim.battle.Participants.size(), 3u);
    EXPECT_EQ(sim.battle.Participants[2].Name, "Bot");
    const Tank& bot = sim.tanks.Tanks[size_t(sim.battle.Participants[2].TankIndex)];
    EXPECT_EQ(bot.X, 40 * kCellSize + 12);
    // The bot starts at the red flag, 40 × 25 + 12 across, in bot state 0.
    EXPECT_EQ(bot.BotState, 0);
}

TEST_F(EditorTest, WithRoutePointsAndNoRedFlagTheTestDriveIsRefused) {
    Pick(KindSpawnGreen);
    Paint(5, 5);
    Action(ControlSaveMap);
    Action(ControlLoadMap);
    AddWaypoint(sim.bots, log, 10, 10, 0, 0, 0, 1, 0);
    const Notice full{"Ошибка тестирования карты",
                            {"Все точки спауна были заняты.", "Установите еще точки спауна или откройте карту заново.",
                             "Не забудьте сохранить карту!"},
                            true};
    // The only flag is the player's, so the bot finds no free spawn point and the whole drive is
    // refused.
    EXPECT_EQ(Action(ControlTestBattle), full);
    EXPECT_EQ(sim.battle.PlayerParticipant, 0);
}

}  // namespace
}  // namespace ironfield
