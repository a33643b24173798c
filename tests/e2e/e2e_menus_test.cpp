#include "e2e_support.h"

namespace ironfield {
namespace {

// A walled map whose inside is all of one kind, so its preview has that kind's colour.
std::string MapOf(uint8_t inside) { return WalledMap(51, inside); }

TEST_F(GameRun, OptionsAreSavedAsElevenLines) {
    const std::string script = std::string(kPastLoading) +
                               "click 600 460\nwait 3\n"   // "Настройки"
                               "click 700 240\nwait 2\n"   // "Звуки" off
                               "click 200 170\nwait 2\n"   // the name field
                               "key 65\nwait 1\nshift on\nkey 66\nshift off\nkey 67\nkey 13\nwait 2\n"
                               "shot options.png\n"
                               "click 150 770\nwait 3\n"   // "Меню"
                               "close\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    EXPECT_EQ(Read(dir / "options.set"),
              "PlayerName=aBc\r\nUse_SmoothGraphics=True\r\nUse_Sound=False\r\nAutoScrollOnMove=False\r\n"
              "Control_AutoBreak=False\r\nArcade=False\r\nDebugMode=True\r\nBackwardReverse=False\r\n"
              "TowerToCursor=False\r\nDrawTrack=False\r\nShowFPS=False\r\n");
    Surface options = Shot("options.png");
    EXPECT_EQ(At(options, 524, 225), ColorFill);            // "Звуки" is off now
    EXPECT_EQ(At(options, 524, 155), ColorFillActive);      // "Мягкая графика" is on
    EXPECT_EQ(At(options, 999, 155), ColorFillDisabled);    // "Автопрокрутка" is disabled
}

TEST_F(GameRun, OptionsComeBackAtTheNextStart) {
    Write(dir / "options.set", "PlayerName=Zed\r\nUse_SmoothGraphics=False\r\nArcade=True\r\n");
    ASSERT_EQ(Run(std::string(kPastLoading) + "click 600 460\nwait 3\nshot options.png\nkey 27\nwait 3\nclose\n"), 0);
    Surface options = Shot("options.png");
    EXPECT_EQ(At(options, 524, 165), ColorFill);            // smooth graphics off
    EXPECT_EQ(At(options, 49, 235), ColorFillActive);       // arcade on
    const std::string saved = Read(dir / "options.set");
    EXPECT_NE(saved.find("PlayerName=Zed\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Arcade=True\r\n"), std::string::npos);
}

TEST_F(GameRun, MapSelectionPagesThroughThreeMapsAndWraps) {
    // Extensions in any letter case, as maps copied from elsewhere come.
    Write(dir / "maps" / "a.WRP", MapOf(7));  // water
    Write(dir / "maps" / "b.Wrp", MapOf(2));  // brick
    Write(dir / "maps" / "c.wrp", MapOf(8));  // road
    const std::string script = std::string(kPastLoading) +
                               "click 600 370\nwait 3\n"   // "Одиночная игра"
                               "shot tanks.png\n"
                               "click 600 820\nwait 3\n"   // "В бой!" -> map selection
                               "shot first.png\n"
                               "click 940 720\nwait 2\nshot next.png\n"
                               "click 940 720\nwait 2\nclick 940 720\nwait 2\nshot wrapped.png\n"
                               "click 500 720\nwait 2\nshot previous.png\n"
                               "close\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    const Color water = Rgb(64, 128, 192), brick = Rgb(128, 0, 0), road = Rgb(64, 64, 64);
    struct Case { const char* shot; Color prev, sel, next; };
    for (Case c : {Case{"first.png", road, water, brick}, Case{"next.png", water, brick, road},
                   Case{"wrapped.png", road, water, brick}, Case{"previous.png", brick, road, water}}) {
        Surface s = Shot(c.shot);
        // Inner cells of the 51 x 51 maps, through each preview's stretch.
        EXPECT_EQ(At(s, 258, 298), c.prev) << c.shot;
        EXPECT_EQ(At(s, 596, 236), c.sel) << c.shot;
        EXPECT_EQ(At(s, 1058, 298), c.next) << c.shot;
    }
    Surface tanks = Shot("tanks.png");
    EXPECT_EQ(At(tanks, 484, 810), ColorFill);  // the tank screen's "В бой!"
    EXPECT_EQ(Read(dir / "log.txt").find("EXCEPTION"), std::string::npos) << Read(dir / "log.txt");
}

TEST_F(GameRun, EmptyMapFolderShowsNoMapAndTheEditorOpens) {
    const std::string script = std::string(kPastLoading) +
                               "click 600 370\nwait 3\nclick 600 820\nwait 3\n"
                               "click 940 720\nwait 2\nclick 500 720\nwait 2\n"
                               "shot empty.png\n"
                               "click 600 765\nwait 3\n"   // "Редактор"
                               "shot editor.png\n"
                               "click 1300 615\nwait 3\n"  // "Выйти" -> map selection
                               "click 600 810\nwait 3\n"   // "Назад" -> main menu
                               "key 27\nwait 3\n";
    ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    Surface empty = Shot("empty.png");
    bool noMapText = false;  // "Карта не найдена" across the selected preview
    for (int y = 340; y < 376 && !noMapText; ++y)
        for (int x = 600; x < 800 && !noMapText; ++x) noMapText = At(empty, x, y) == ColorText;
    EXPECT_TRUE(noMapText);
    EXPECT_EQ(At(empty, 484, 760), ColorFill);  // the menu is still there
    Surface editor = Shot("editor.png");
    EXPECT_EQ(At(editor, 1300, 700), ColorFill);  // the right panel
    EXPECT_EQ(At(editor, 12, 12), At(editor, 37, 12));  // the wall border of a new map
    EXPECT_NE(At(editor, 12, 12), At(editor, 37, 37));  // grass inside
    EXPECT_FALSE(std::filesystem::exists(dir / "options.set"));
}

}  // namespace
}  // namespace ironfield
