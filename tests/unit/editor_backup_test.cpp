// No save in the editor loses a file: the file a save replaces is kept in maps/backup/.
#include <algorithm>
#include <chrono>

#include "editor/map_backup.h"
#include "editor_fixture.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

// Lists maps/backup sorted by name; the error code turns a missing folder into an empty list.
std::vector<std::filesystem::path> Backups(const std::filesystem::path& maps) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(maps / "backup", ec)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(EditorTest, SavingOverAMapKeepsTheOldFileAsABackup) {
    // 3721 road bytes, a 61-cell square, unlike the 51 × 51 map the editor saves.
    const std::vector<uint8_t> shipped(61 * 61, KindRoad);
    WriteBytes(Maps() / "Alpha.wrp", shipped);
    EXPECT_EQ(Action(ControlSaveMap), (Notice{"Сохранение карты", {"Карта [Alpha] сохранена."}, false}));
    EXPECT_EQ(ReadBytes(Maps() / "Alpha.wrp").size(), 51u * 51u);
    const auto backups = Backups(Maps());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadBytes(backups[0]), shipped);
    // A backup is named after the map, followed by a dot, a fixed-width stamp and the original
    // extension.
    const std::string name = backups[0].filename().string();
    EXPECT_EQ(name.rfind("Alpha.", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("Alpha.20250131-235959-999.wrp").size()) << name;

    // A new map has nothing to keep.
    fields.name = "Beta";
    // Beta.wrp does not exist yet, so this save adds no backup.
    Action(ControlSaveMap);
    EXPECT_EQ(Backups(Maps()).size(), 1u);
}

TEST_F(EditorTest, ElevenSavesKeepTheTenNewestBackups) {
    std::vector<std::vector<uint8_t>> versions;
    for (int save = 0; save < 12; ++save) {
        Pick(KindBrick);
        // Moving the brick one cell each time makes every saved file differ.
        Paint(1 + save, 3);  // each save differs from the one before
        ASSERT_EQ(Action(ControlSaveMap)->NoticeTitle, "Сохранение карты");
        versions.push_back(ReadBytes(Maps() / "Alpha.wrp"));
    }
    // The first save made the file; the eleven after it kept the one before each.
    const auto backups = Backups(Maps());
    ASSERT_EQ(backups.size(), size_t(kBackupsKept));
    // Twelve saves made eleven backups, of versions 0 to 10. The oldest was dropped, and name
    // order matches save order, so backup i holds version i + 1.
    for (size_t i = 0; i < backups.size(); ++i) EXPECT_EQ(ReadBytes(backups[i]), versions[i + 1]) << i;
}

TEST_F(EditorTest, SavingRoutePointsKeepsTheOldOnesAndOtherMapsKeepTheirOwnBackups) {
    AddWaypoint(sim.bots, log, 4, 6, 0, 0, 0, 1, 0);
    // The first save of the points has no earlier file; the second keeps the first as a .wpb
    // backup.
    Action(ControlSaveRoutes);
    const std::vector<uint8_t> first = ReadBytes(Maps() / "Alpha.wpb");
    AddWaypoint(sim.bots, log, 5, 6, 0, 0, 0, 1, 0);
    Action(ControlSaveRoutes);
    fields.name = "Alpha.x";  // a map whose name starts like the other's
    // The first save of Alpha.x creates it and the second backs it up.
    Action(ControlSaveMap);
    Action(ControlSaveMap);
    const auto backups = Backups(Maps());
    ASSERT_EQ(backups.size(), 2u);
    // Sorting puts Alpha's backup, whose stamp starts with a digit, before Alpha.x's.
    EXPECT_EQ(backups[0].extension(), ".wpb");
    EXPECT_EQ(ReadBytes(backups[0]), first);
    EXPECT_EQ(backups[1].filename().string().rfind("Alpha.x.", 0), 0u);
    Error error;
    // Adds a third backup of Alpha.wpb; with three, nothing is pruned, so all three are listed.
    EXPECT_TRUE(KeepBackup(Maps() / "Alpha.wpb", std::chrono::system_clock::now(), error));
    EXPECT_EQ(Backups(Maps()).size(), 3u) << "Alpha.x's backup does not count as Alpha's";
}

TEST_F(EditorTest, ASaveThatCannotKeepTheOldFileDoesNotReplaceIt) {
    const std::vector<uint8_t> shipped(61 * 61, KindRoad);
    WriteBytes(Maps() / "Alpha.wrp", shipped);
    // With a file in its place the backup folder cannot be made, so the save is refused and the
    // shipped map stays as it was.
    WriteBytes(Maps() / "backup", {1});  // a file where the backup folder should be
    EXPECT_EQ(Action(ControlSaveMap),
              (Notice{"Ошибка сохранения карты",
                            {"Карта [Alpha] не сохранена.", "Смотрите содержимое файла log.txt в папке игры."},
                            true}));
    EXPECT_EQ(ReadBytes(Maps() / "Alpha.wrp"), shipped);
    EXPECT_NE(ReadText(log.path).find("Ошибка сохранения карты [Alpha] #"), std::string::npos) << ReadText(log.path);
}

TEST(MapBackup, StampsKeepTheOrderOfTheBackupsWhenTheClockGoesBack) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "A.WRP";
    std::ofstream(file) << "one";
    const auto now = std::chrono::system_clock::now();
    Error error;
    ASSERT_TRUE(KeepBackup(file, now, error)) << error.description;
    std::ofstream(file) << "two";
    // The second stamp is two hours earlier, yet the second backup still sorts after the first.
    ASSERT_TRUE(KeepBackup(file, now - std::chrono::hours(2), error)) << error.description;
    const auto backups = Backups(folder.path());
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(ReadText(backups[0]), "one");
    EXPECT_EQ(ReadText(backups[1]), "two");
    // The extension is kept in lower case, though the file is A.WRP.
    EXPECT_EQ(backups[1].extension(), ".wrp");
    // A missing file has nothing to keep, which counts as success.
    EXPECT_TRUE(KeepBackup(folder.path() / "missing.wrp", now, error));
}

}  // namespace
}  // namespace ironfield
