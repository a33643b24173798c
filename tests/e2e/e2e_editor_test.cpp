/*
 * Drives the map editor through scripted clicks, keys and waits: painting cells from the palette,
 * undo, help, save and load, a test drive that records route points, and the size and border
 * refusals. Each test writes its map into the game folder, builds one script string, runs it, and
 * then checks the JSON state snapshots the script asked for and the files the game wrote.
 * EditorRun adds snapshot parsing and expected-notice building to GameRun.
 */
#include <nlohmann/json.hpp>

#include <cstring>
#include <vector>

#include "e2e_support.h"

namespace ironfield {
namespace {

using json = nlohmann::json;

// Map files hold kSide * kSide bytes, one per cell, row by row at index y * kSide + x.
constexpr int kSide = 51;

// Border cells get byte 1 and inner cells byte 4; saved files are compared with this byte for
// byte.
std::string WalledGrass() {
    std::string bytes(size_t(kSide * kSide), char(1));
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x) bytes[size_t(y * kSide + x)] = char(4);
    return bytes;
}

// Palette button of a kind and the screen point of a cell, with the view at the map's corner.
std::string Palette(int kind) { return "click " + std::to_string(5 + 45 * (kind - 1) + 22) + " 832\nwait 2\n"; }
// Clicks a cell's centre pixel, cx * 25 + 12; for example, cell (5, 5) is clicked at 137, 137.
// This only holds while the view sits at the map's corner.
std::string CellClick(int cx, int cy) {
    return "click " + std::to_string(cx * 25 + 12) + " " + std::to_string(cy * 25 + 12) + "\nwait 2\n";
}

// Closes each notice after its snapshot, so the next button click reaches the editor.
const char* const kOk = "click 950 515\nwait 2\n";

class EditorRun : public GameRun {
protected:
    // Parses a snapshot that a "state" line of the script wrote into the game folder.
    json State(const std::string& name) { return json::parse(Read(dir / name)); }
    // Builds a one-line notice, so a whole notice is checked with a single comparison.
    static json Notice(const std::string& title, const std::string& line) {
        return {{"title", title}, {"lines", {line}}};
    }
};

TEST_F(EditorRun, PaintSaveLoadTestDriveAndRecordRoutePoints) {
    Write(dir / "maps" / "Alpha.wrp", WalledGrass());
    std::string script = std::string(kPastLoading) +
                         "click 600 370\nwait 3\nclick 600 820\nwait 3\n"  // to the map selection, "Alpha" selected
                         "click 600 765\nwait 3\n"                         // "Редактор"
                         // The name field says Beta: the map goes there, the route points still to Alpha.
                         "click 1300 16\nwait 2\n";
    // Five Backspaces clear "Alpha" before "Beta" is typed. Shift is held only around key 66 for
    // the capital, and Enter (13) commits the name.
    for (int i = 0; i < 5; ++i) script += "key 8\nwait 1\n";
    script += "shift on\nkey 66\nwait 1\nshift off\nkey 69\nwait 1\nkey 84\nwait 1\nkey 65\nwait 1\nkey 13\nwait 2\n";
    // The drag from x 300 to 350 at y 300 covers cells 12, 13 and 14 of row 12 (300 / 25 = 12).
    script += Palette(12) + CellClick(5, 5) + Palette(13) + CellClick(40, 5) + Palette(16) + CellClick(10, 10) +
              Palette(15) +
              // Barrels in one stroke, dragged over three cells.
              "move 300 300\ndown\nwait 3\nmove 325 300\nwait 3\nmove 350 300\nwait 3\nup\nwait 2\n" +
              // A stray cell, taken back with Ctrl+Z.
              CellClick(23, 23) + "keydown 17\nkey 90\nkeyup 17\nwait 2\nstate painted.json\n" +
              "key 112\nwait 2\nstate help.json\nkey 65\nwait 2\nstate helpclosed.json\n" +
              "click 1300 265\nwait 2\nstate saved.json\n" + kOk +   // "Сохранить"
              "click 1300 220\nwait 2\nstate loaded.json\n" + kOk +  // "Загрузить"
              "click 1300 490\nwait 3\nstate testing.json\n" +      // "Тестировать"
              "keydown 87\nwait 60\nkeyup 87\nkey 66\nwait 2\nkey 68 10\nwait 2\nkey 66\nwait 2\nstate driven.json\n" +
              "key 27\nwait 3\nstate ended.json\n" +
              "click 1300 385\nwait 2\nstate routes.json\n" +  // route points: "Сохранить"
              "close\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");

    const json painted = State("painted.json");
    EXPECT_EQ(painted["editor"]["name_field"], "Beta");
    // Four undo steps: three single clicks plus one for the whole drag stroke. The stray cell,
    // taken back, is the one redo step.
    EXPECT_EQ(painted["editor"]["undo_steps"], 4);
    EXPECT_EQ(painted["editor"]["redo_steps"], 1);
    EXPECT_EQ(State("help.json")["editor"]["help"], true);
    EXPECT_EQ(State("helpclosed.json")["editor"]["help"], false);
    EXPECT_EQ(State("saved.json")["notice"], Notice("Сохранение карты", "Карта [Beta] сохранена."));
    EXPECT_EQ(State("loaded.json")["notice"], Notice("Загрузка карты", "Карта [Beta] загружена."));

    // The file holds the flags, the base and the barrels, and nothing of the stray cell.
    const std::string map = Read(dir / "maps" / "Beta.wrp");
    std::string expected = WalledGrass();
    for (auto [x, y, kind] : {std::tuple{5, 5, 12}, {40, 5, 13}, {10, 10, 16}, {12, 12, 15}, {13, 12, 15}, {14, 12, 15}})
        expected[size_t(y * kSide + x)] = char(kind);
    EXPECT_TRUE(map == expected);
    // The save went to the name field's Beta, so Alpha keeps its bytes.
    EXPECT_TRUE(Read(dir / "maps" / "Alpha.wrp") == WalledGrass());

    const json testing = State("testing.json");
    EXPECT_EQ(testing["notice"], nullptr);
    EXPECT_EQ(testing["player"], 1);
    ASSERT_EQ(testing["tanks"].size(), 1u);  // no route points yet: no bot
    EXPECT_EQ(testing["tanks"][0]["key"], "kv-1");
    // The player starts at the centre of the green flag painted at cell (5, 5).
    EXPECT_EQ(testing["tanks"][0]["x"], 5 * 25 + 12);
    EXPECT_EQ(testing["tanks"][0]["y"], 5 * 25 + 12);

    const json driven = State("driven.json");
    // Each of the two B presses (key 66) records one point.
    EXPECT_EQ(driven["waypoints"], 2);
    const json& tank = driven["tanks"][0];
    EXPECT_GT(tank["y"].get<float>(), 150.0f);
    EXPECT_EQ(State("ended.json")["player"], 0);  // Escape ended the drive

    EXPECT_EQ(State("routes.json")["notice"], Notice("Сохранение точек ботов", "Точки ботов для карты [Alpha] сохранены."));
    // Route points go to the map chosen in the menu, Alpha, not to the name field's map.
    EXPECT_FALSE(std::filesystem::exists(dir / "maps" / "Beta.wpb"));
    const std::string routes = Read(dir / "maps" / "Alpha.wpb");
    // Three 26-byte records: the blank record 0, then the two recorded points.
    ASSERT_EQ(routes.size(), 3u * 26u);
    EXPECT_EQ(routes.substr(0, 26), std::string(26, '\0'));
    for (int i = 1; i <= 2; ++i) {
        const char* record = routes.data() + 26 * i;
        // Record layout: int16 route at offset 0, cell x at 2, cell y at 4, float hull angle at
        // 16. memcpy reads them whatever the alignment.
        int16_t route = 0, cx = 0, cy = 0;
        float hull = 0;
        std::memcpy(&route, record, 2);
        std::memcpy(&cx, record + 2, 2);
        std::memcpy(&cy, record + 4, 2);
        std::memcpy(&hull, record + 16, 4);
        EXPECT_EQ(route, 1) << i;
        EXPECT_EQ(cx, 5) << i;
        // Both points share the final cell, since between the two B presses the tank only turned.
        EXPECT_EQ(cy, int16_t(tank["y"].get<float>() / 25)) << i;
        // The first point was taken heading down the map, the second after turning.
        EXPECT_EQ(hull, i == 1 ? 0.0f : tank["hull_angle"].get<float>()) << i;
    }
}

TEST_F(EditorRun, SizeFieldAndBorderRefusalShowTheirNotices) {
    std::string script = std::string(kPastLoading) + "click 600 370\nwait 3\nclick 600 820\nwait 3\nclick 600 765\nwait 3\n" +
                         "click 1300 70\nwait 2\n";  // the size field
    // Four Backspaces empty the field, then keys 50, 53 and 49 type 251.
    for (int i = 0; i < 4; ++i) script += "key 8\nwait 1\n";
    script += "key 50\nwait 1\nkey 53\nwait 1\nkey 49\nwait 1\nkey 13\nwait 2\n";  // 251
    // Column 0 is the border wall, so painting cell (0, 10) draws the refusal notice.
    script += "click 1300 175\nwait 3\nstate large.json\n" + std::string(kOk) +    // "Очистить"
              Palette(4) + CellClick(0, 10) + "state border.json\nshot border.png\n" + kOk + "close\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    const json large = State("large.json");
    // The map takes the typed 251, while the field reads 250 and the notice names the 250 limit.
    EXPECT_EQ(large["map"]["size"], 251);
    EXPECT_EQ(large["editor"]["size_field"], "250");
    EXPECT_EQ(large["notice"]["lines"][0], "Карта не должна превышать размер 250х250.");
    EXPECT_EQ(State("border.json")["notice"]["lines"][1], "Нельзя убирать стены границ карты.");
    const Surface shot = Shot("border.png");
    // This pixel lies inside the open notice.
    EXPECT_EQ(At(shot, 700, 360), ColorErrorFill);  // the notice in error colours
}

}  // namespace
}  // namespace ironfield
