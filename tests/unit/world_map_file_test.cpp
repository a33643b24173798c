/*
 * Checks the battlefield file format end to end. SaveMap writes one kind byte per cell, row by
 * row, and LoadMap takes the square's size from the file length, turns each byte back into an
 * object and makes flags into spawn points. Refused loads and saves are logged and leave both the
 * map in memory and the files on disk as they were. ListMaps and ListFiles find map files with the
 * extension in any case and put a blank first entry before them. ListMaps also draws
 * one-pixel-per-cell previews of the selected map and its wrapping neighbours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sys/stat.h>

#include "bots/waypoints.h"
#include "headless_game.h"
#include "view/map_previews.h"
#include "world/map_file.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

// Each test gets its own temporary folder holding the log file; the maps subfolder is not created
// here, so a test that never creates it can check that nothing else does.
class WorldMapFile : public testing::Test {
protected:
    WorldMapFile() { log.path = folder.path() / "log.txt"; }

    std::filesystem::path maps() const { return folder.path() / "maps"; }
    std::string LogText() const { return ReadText(log.path); }
    // Loads into the fixture's own map with a default clock reading, so a refused load can be
    // checked against what the map held before.
    bool Load(const std::string& name) { return LoadMap(map, random, ClockReading{}, log, maps(), name); }

    TempFolder folder;
    Log log;
    Random random;
    MapState map;
    MapList list;
};

TEST_F(WorldMapFile, SavedNewMapHoldsItsBorderAndLoadsBackCellForCell) {
    std::filesystem::create_directories(maps());
    // A size of 50 means 51 by 51 cells, the border included, so 2601 objects follow the unused
    // slot 0.
    map = NewTestMap(50, random);
    map.MapObjects[53] = NewMapObjectRecord(12);  // painted in place, as the editor does
    map.MapObjects[53].CellX = map.MapObjects[53].CellY = 1;
    ASSERT_TRUE(SaveMap(map, log, maps(), "field"));

    const std::vector<uint8_t> bytes = ReadBytes(maps() / "field.wrp");
    // 51 * 51 bytes, one per cell, with no header.
    ASSERT_EQ(bytes.size(), 2601u);
    // The wall border is 4 * 51 - 4 = 200 cells.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 1), 200);
    // 2601 cells less 200 walls less the one flag cell leaves 2400 grass bytes.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 4), 2400);
    EXPECT_EQ(bytes[52], 12);  // y * 51 + x for cell (1, 1)

    MapState loaded;
    ASSERT_TRUE(LoadMap(loaded, random, ClockReading{}, log, maps(), "field"));
    EXPECT_EQ(loaded.MapWidth, 50);
    EXPECT_EQ(loaded.MapHeight, 50);
    // 2601 cells plus slot 0; the loop below starts at 1 because slot 0 is no cell.
    ASSERT_EQ(loaded.MapObjects.size(), 2602u);
    for (size_t i = 1; i < loaded.MapObjects.size(); ++i) {
        ASSERT_EQ(loaded.MapObjects[i].KindKey, map.MapObjects[i].KindKey) << i;
        ASSERT_EQ(loaded.MapObjects[i].CellX, map.MapObjects[i].CellX);
    }
    // Slot 0 plus the one flag painted at cell (1, 1).
    ASSERT_EQ(loaded.SpawnPoints.size(), 2u);  // the flag became a spawn point on loading
    EXPECT_EQ(loaded.SpawnPoints[1].CellX, 1);
    EXPECT_EQ(loaded.MapObjectOrder.size(), 2601u);
    // Pixel 30 falls in (25, 50], the range of cell 1 on both axes, which is object 53.
    EXPECT_EQ(ObjectAtPoint(loaded, 30, 30), 53);
}

// The side is the rounded square root of the length less one, and a short file still yields the
// full grid of cells.
TEST_F(WorldMapFile, SizeComesFromTheLength) {
    struct Case {
        size_t length;
        int16_t n;
    };
    // For 63252 the root is about 251.499, so it still rounds to 251, and one byte more (63253) is
    // refused in RefusedLoadsAreLoggedAndKeepTheMapInMemory. For 3 bytes the root is about 1.73,
    // which rounds to 2, so n is 1 with the fourth cell missing.
    const Case cases[] = {
        {2601, 50}, {63001, 250}, {10201, 100},
        {2600, 50},   // one byte short: the last cell reads as no kind
        {2602, 50},   // one byte over: ignored
        {63252, 250}, // the longest file that still rounds to 250
        {1, 0},       {3, 1},
    };
    for (const Case& c : cases) {
        WriteBytes(maps() / "m.wrp", std::vector<uint8_t>(c.length, 5));
        ASSERT_TRUE(Load("m")) << c.length;
        EXPECT_EQ(map.MapWidth, c.n) << c.length;
        EXPECT_EQ(map.MapHeight, c.n);
        const size_t cells = size_t(c.n + 1) * size_t(c.n + 1);
        ASSERT_EQ(map.MapObjects.size(), cells + 1);
        // Byte 5 is a known kind, so only a cell that had no byte in the file ends up inactive.
        EXPECT_EQ(map.MapObjects.back().Active, c.length >= cells) << c.length;
    }
}

// Kinds run from 1 to 25, so 0, 26 and 200 are all out of the table.
TEST_F(WorldMapFile, UnknownKindBytesMakeObjectsWithoutKindData) {
    std::vector<uint8_t> bytes(2601, 4);
    bytes[0] = 0;
    bytes[1] = 26;
    bytes[2] = 200;
    WriteBytes(maps() / "odd.wrp", bytes);
    ASSERT_TRUE(Load("odd"));
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_FALSE(map.MapObjects[i].Active);
        EXPECT_EQ(map.MapObjects[i].KindKey, "");
    }
    EXPECT_EQ(map.MapObjects[4].KindKey, "grass_1");
}

// Overwriting must truncate: 10201 bytes (101 * 101) shrink to 2601, and the load then reads the
// smaller size.
TEST_F(WorldMapFile, SavingOverABiggerMapLeavesTheSmallerFile) {
    map = NewTestMap(100, random);
    std::filesystem::create_directories(maps());
    ASSERT_TRUE(SaveMap(map, log, maps(), "m"));
    ASSERT_EQ(std::filesystem::file_size(maps() / "m.wrp"), 10201u);
    map = NewTestMap(50, random);
    ASSERT_TRUE(SaveMap(map, log, maps(), "m"));
    EXPECT_EQ(std::filesystem::file_size(maps() / "m.wrp"), 2601u);
    ASSERT_TRUE(Load("m"));
    EXPECT_EQ(map.MapWidth, 50);
    // No temporary file is left behind to be listed or to fill the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(maps()), {}), 1);
}

// Each refused name must leave one log entry and the map built beforehand, with its 61 * 61 cells
// plus slot 0.
TEST_F(WorldMapFile, RefusedLoadsAreLoggedAndKeepTheMapInMemory) {
    WriteBytes(maps() / "empty.wrp", {});
    // One byte past the longest length that still rounds to a side of 250.
    WriteBytes(maps() / "huge.wrp", std::vector<uint8_t>(63253, 1));
    std::filesystem::create_directories(maps() / "folder.wrp");
    WriteBytes(folder.path() / "outside.wrp", std::vector<uint8_t>(2601, 1));
    // Files that would block or never end a read: a pipe, an endless device, a link loop.
    ASSERT_EQ(mkfifo((maps() / "pipe.wrp").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", maps() / "zero.wrp");
    std::filesystem::create_symlink("loop.wrp", maps() / "loop.wrp");
    // The last names are empty, a dot, a parent reference, a path leaving the maps folder and one
    // holding a backslash, none of which may reach a file.
    const std::string names[] = {"empty", "huge", "missing", "folder", "pipe", "zero", "loop",
                                 "", ".", "..", "../outside", "a\\b"};
    map = NewTestMap(60, random);
    for (const std::string& name : names) {
        std::filesystem::remove(log.path);
        EXPECT_FALSE(Load(name)) << name;
        // The log is removed before each attempt, so the entry must sit at offset 22, after a
        // 22-character prefix.
        EXPECT_EQ(LogText().find("EXCEPTION! Ошибка загрузки карты [" + name + "] #"), 22u) << LogText();
        EXPECT_EQ(map.MapWidth, 60);
        EXPECT_EQ(map.MapObjects.size(), 61u * 61u + 1);
    }
}

// Bad names must be rejected before anything is written, and a failed write must keep the old
// contents.
TEST_F(WorldMapFile, RefusedSavesWriteNothingAndKeepTheOldFile) {
    map = NewTestMap(50, random);
    for (const std::string& name : {std::string(""), std::string(".."), std::string("../escape"), std::string("a\\b")}) {
        std::filesystem::remove(log.path);
        EXPECT_FALSE(SaveMap(map, log, maps(), name));
        EXPECT_NE(LogText().find("Ошибка сохранения карты [" + name + "] #"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape.wrp"));
    // Even the maps folder is not created by a refused save.
    EXPECT_FALSE(std::filesystem::exists(maps()));

    // A save that cannot complete leaves what was there.
    std::filesystem::create_directories(maps() / "busy.wrp");
    // The target name is taken by a non-empty folder, so the save cannot replace it.
    WriteBytes(maps() / "busy.wrp" / "keep", {1});
    EXPECT_FALSE(SaveMap(map, log, maps(), "busy"));
    EXPECT_TRUE(std::filesystem::exists(maps() / "busy.wrp" / "keep"));
    // Only busy.wrp remains, so no temporary file survives the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(maps()), {}), 1);
}

// Random contents from a fixed seed, over lengths that are exact squares, one short, one over and
// tiny.
TEST_F(WorldMapFile, BrokenAndRandomFilesNeverCrash) {
    std::mt19937 bytes(42);
    for (size_t length : {1u, 2u, 4u, 5u, 99u, 2600u, 2602u, 10000u, 63252u}) {
        std::vector<uint8_t> content(length);
        for (uint8_t& b : content) b = uint8_t(bytes());
        WriteBytes(maps() / "r.wrp", content);
        ASSERT_TRUE(Load("r")) << length;
        for (int y = 0; y <= map.MapHeight; ++y) {
            for (int x = 0; x <= map.MapWidth; ++x) {
                // Row-major position of the cell's byte in the file.
                const size_t at = size_t(y) * size_t(map.MapWidth + 1) + size_t(x);
                const ObjectIndex found = ObjectAtPoint(map, float(x * 25 + 1), float(y * 25 + 1));
                ASSERT_GT(found, 0);
                // A byte past the end, or one above 25, gives an object without kind data, whose
                // empty key KindId reports as 0.
                const uint8_t expected = at < length && content[at] <= 25 ? content[at] : 0;
                ASSERT_EQ(KindId(map.MapObjects[size_t(found)].KindKey), expected);
            }
        }
    }
}

// Existing files keep whatever case their extension has when they are listed, loaded and saved
// again.
TEST_F(WorldMapFile, MapsAndRoutesOpenAndSaveTheFileOfTheirRealExtension) {
    std::filesystem::create_directories(maps());
    map = NewTestMap(50, random);
    ASSERT_TRUE(SaveMap(map, log, maps(), "Alpha"));
    std::filesystem::rename(maps() / "Alpha.wrp", maps() / "Alpha.WRP");
    // 61 * 61 bytes of grass makes a map of size 60.
    WriteBytes(maps() / "beta.Wrp", std::vector<uint8_t>(61 * 61, 4));
    BotState bots;
    AddWaypoint(bots, log, 3, 4, 0, 0, 0, 1, 0);
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "Alpha"));
    std::filesystem::rename(maps() / "Alpha.wpb", maps() / "Alpha.WPB");

    ListMaps(list, map, log, maps());
    // Extensions of any case are stripped and the blank first entry is always present.
    ASSERT_EQ(list.MapNames, (std::vector<std::string>{"", "Alpha", "beta"}));
    EXPECT_EQ(list.Map_Preview_Sel.At(10, 10), ToPixel(Rgb(0, 92, 0)));  // not a black, failed preview
    for (const char* name : {"Alpha", "beta"}) EXPECT_TRUE(Load(name)) << name;
    // beta was loaded last.
    EXPECT_EQ(map.MapWidth, 60);

    // Saving replaces the listed file rather than adding a second one beside it.
    ASSERT_TRUE(SaveMap(map, log, maps(), "Alpha"));
    // Alpha.WRP now holds the size-60 map, not the size-50 one saved under that name earlier.
    EXPECT_EQ(std::filesystem::file_size(maps() / "Alpha.WRP"), 61u * 61u);
    AddWaypoint(bots, log, 5, 6, 0, 0, 0, 1, 0);
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "Alpha"));
    // After two AddWaypoint calls both the file and the loaded list count 3 records.
    EXPECT_EQ(std::filesystem::file_size(maps() / "Alpha.WPB"), 3u * kWaypointRecordSize);
    BotState loaded;
    ASSERT_TRUE(LoadWaypoints(loaded, log, maps(), "Alpha"));
    EXPECT_EQ(loaded.BotWaypoints.size(), 3u);
    // A new map gets the lower-case extension.
    ASSERT_TRUE(SaveMap(map, log, maps(), "Gamma"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(maps())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    // Gamma.wrp shows that a new map gets the lower-case extension.
    EXPECT_EQ(files, (std::vector<std::string>{"Alpha.WPB", "Alpha.WRP", "Gamma.wrp", "beta.Wrp"}));
    EXPECT_EQ(LogText().find("EXCEPTION"), std::string::npos) << LogText();
}

// Only regular files whose name ends in the extension, in any case, with something before it, are
// taken; a folder, a longer suffix and a bare ".wrp" are not.
TEST_F(WorldMapFile, ListingTakesMapFilesOfAnyCaseOnly) {
    for (const char* file : {"A.WRP", "b.wrp", "c.wrp.bak", "d.wr", "xwrp", ".wrp", "Cc.Wrp"})
        WriteBytes(maps() / file, {1});
    std::filesystem::create_directories(maps() / "dir.wrp");
    // The old contents must be replaced, not appended to.
    std::vector<std::string> names{"stale", "stale"};
    EXPECT_TRUE(ListFiles(maps(), "wrp", names));
    // The names come sorted without regard to case: A, b, Cc.
    EXPECT_EQ(names, (std::vector<std::string>{"", "A", "b", "Cc"}));

    // A missing folder is not an error; it lists only the blank entry.
    EXPECT_TRUE(ListFiles(folder.path() / "nowhere", "wrp", names));
    EXPECT_EQ(names, std::vector<std::string>{""});
}

TEST_F(WorldMapFile, PreviewsAndNeighbours) {
    std::filesystem::create_directories(maps());
    map = NewTestMap(50, random);
    ASSERT_TRUE(SaveMap(map, log, maps(), "only"));
    // An index past the listing is brought back into range.
    list.SelectedMap = 9;  // a map that has gone since the last listing
    list.Map_Preview_Sel.Resize(100, 100, 0x123456);
    ListMaps(list, map, log, maps());
    ASSERT_EQ(list.MapNames, (std::vector<std::string>{"", "only"}));
    // With one map it is both its own previous and its own next.
    EXPECT_EQ(list.SelectedMap, 1);
    EXPECT_EQ(PreviousMapIndex(list), 1);
    EXPECT_EQ(NextMapIndex(list), 1);
    for (const Surface* preview : {&list.Map_Preview_Sel, &list.Map_Preview_Prev, &list.Map_Preview_Next}) {
        EXPECT_EQ(preview->At(0, 0), ToPixel(Rgb(255, 255, 255)));
        // Column 50 is the right-hand border wall of a size-50 map, drawn white; grass shows as
        // (0, 92, 0).
        EXPECT_EQ(preview->At(50, 10), ToPixel(Rgb(255, 255, 255)));
        EXPECT_EQ(preview->At(10, 10), ToPixel(Rgb(0, 92, 0)));
        EXPECT_EQ(preview->At(51, 10), 0u);  // beyond the map: blank, not last screen's pixels
    }

    // Three maps: the neighbours wrap around, and the next map stays loaded.
    map = NewTestMap(60, random);
    ASSERT_TRUE(SaveMap(map, log, maps(), "p"));
    map = NewTestMap(70, random);
    ASSERT_TRUE(SaveMap(map, log, maps(), "q"));
    // Listing order is only, p, q, at indexes 1 to 3.
    list.SelectedMap = 3;
    ListMaps(list, map, log, maps());
    EXPECT_EQ(PreviousMapIndex(list), 2);
    // From the last map the next index wraps round to 1.
    EXPECT_EQ(NextMapIndex(list), 1);
    // Only the size of the last map previewed ("only", the next one) stays: the
    // editor's new map takes it. Nothing of a whole map is built for a preview.
    EXPECT_EQ(map.MapWidth, 50);
    EXPECT_EQ(map.MapHeight, 50);
    // Only slot 0 is left, so nothing can be found by point.
    EXPECT_EQ(map.MapObjects.size(), 1u);
    EXPECT_EQ(ObjectAtPoint(map, 30, 30), 0);
    list.SelectedMap = 1;
    // From the first map the previous index wraps round to the last.
    EXPECT_EQ(PreviousMapIndex(list), 3);
}

// With no maps folder there is nothing to list or preview.
TEST_F(WorldMapFile, ListingWithoutMapsLeavesBlankPreviews) {
    list.Map_Preview_Sel.Resize(100, 100, 0xFFFFFF);
    ListMaps(list, map, log, maps());
    EXPECT_EQ(list.MapNames.size(), 1u);
    // The preview keeps its size but is cleared to black.
    EXPECT_EQ(list.Map_Preview_Sel.At(5, 5), 0u);
    EXPECT_EQ(list.Map_Preview_Sel.width, 100);
}

}  // namespace
}  // namespace ironfield
