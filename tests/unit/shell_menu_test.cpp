/*
 * Exercises menu controls, notices, screen actions, options and the screen transition table on a
 * headless game. The fixture builds the main menu. MoveTo sets the mouse both on the platform and
 * in game.input, so HoverStep sees it at once. Press and Release push a mouse event and pump it,
 * and that is when controls react.
 */
#include "headless_game.h"
#include "shell/controls_builder.h"
#include "shell/input.h"
#include "shell/menu_handlers.h"
#include "shell/notice_panel.h"
#include "shell/screen_table.h"
#include "shell/screens.h"

namespace ironfield {
namespace {

class MenuTest : public HeadlessGameTest {
protected:
    MenuTest() {
        game.ScreenState = ScreenMainMenu;
        game.display.Backgrounds.assign(1, Surface{});
        BuildMainMenu(game);
    }
    void MoveTo(int x, int y) {
        platform.cursorX = x;
        platform.cursorY = y;
        game.input.MouseX = x;
        game.input.MouseY = y;
    }
    void Press(int x, int y) {
        MoveTo(x, y);
        platform.events.push_back({PlatformEvent::Type::MouseDown, 0, false, 1});
        PumpEvents(game);
    }
    void Release(int x, int y) {
        MoveTo(x, y);
        platform.events.push_back({PlatformEvent::Type::MouseUp, 0, false, 1});
        PumpEvents(game);
    }
    const MenuControl& Control(int i) { return game.menu.MenuControls[size_t(i)]; }
    // Sums play counts over every played path containing the name, so repeats add up.
    size_t Sounds(const std::string& name) {
        size_t count = 0;
        for (const auto& [path, times] : platform.soundsPlayed)
            if (path.find(name) != std::string::npos) count += times;
        return count;
    }
};

// Two moves within control 1 play the tock only once. Moving onto a disabled entry clears the
// hover and plays nothing.
TEST_F(MenuTest, HoverPlaysTheTockOnceAndHighlights) {
    MoveTo(600, 370);
    HoverStep(game);
    MoveTo(700, 371);
    HoverStep(game);
    EXPECT_EQ(Control(1).State, StateHovered);
    EXPECT_TRUE(game.menu.ControlHovered);
    EXPECT_EQ(Sounds("click_tock.wav"), 1u);
    MoveTo(600, 415);  // the disabled "Сетевая игра"
    HoverStep(game);
    EXPECT_EQ(Control(1).State, StateIdle);
    EXPECT_EQ(Control(2).State, StateIdle);
    EXPECT_FALSE(game.menu.ControlHovered);
    EXPECT_EQ(Sounds("click_tock.wav"), 1u);
}

TEST_F(MenuTest, NoSoundsWhenSoundIsOff) {
    game.options.Use_Sound = false;
    MoveTo(600, 370);
    HoverStep(game);
    Press(600, 370);
    EXPECT_TRUE(platform.soundsPlayed.empty());
}

// The press marks control 1 and ticks. The action belongs to the control under the mouse at
// release, here control 3 at y 460.
TEST_F(MenuTest, ReleaseActsOnTheControlUnderTheMouse) {
    Press(600, 370);
    EXPECT_EQ(Control(1).State, StatePressed);
    EXPECT_EQ(Sounds("click_tick.wav"), 1u);
    Release(600, 460);  // pressed "Одиночная игра", released on "Настройки"
    EXPECT_EQ(game.ScreenState, ScreenOptions);
    EXPECT_EQ(Control(3).State, StateActivated);
    EXPECT_EQ(Control(1).State, StateIdle);
}

TEST_F(MenuTest, DisabledEntriesAndBordersDoNothing) {
    // Entries sit 45 pixels apart from y 370. y 415 and 505 are disabled entries, and x 480 and y
    // 350 miss every entry. Only y 550 acts, ending the game.
    for (auto [x, y] : {std::pair{600, 415}, {600, 505}, {480, 370}, {600, 350}}) {
        Press(x, y);
        Release(x, y);
        EXPECT_EQ(game.ScreenState, ScreenMainMenu) << x << "," << y;
    }
    Press(600, 550);
    Release(600, 550);
    EXPECT_EQ(game.ScreenState, ScreenExit);
}

TEST_F(MenuTest, FocusedFieldTakesNoClicksUntilItLetsGo) {
    game.ScreenState = ScreenOptions;
    BuildOptionsScreen(game);
    // A release on the field focuses it as control 1. After that, even a press on it leaves it
    // selected.
    Release(100, 170);
    EXPECT_EQ(game.menu.FocusedField, 1);
    EXPECT_EQ(Control(1).State, StateSelected);
    MoveTo(300, 300);
    HoverStep(game);
    Press(100, 170);
    EXPECT_EQ(Control(1).State, StateSelected);
}

TEST_F(MenuTest, NoticeBlocksTheMenuUntilOk) {
    // The notice's fields are title, lines, error flag and the screen to switch to on Ok.
    OpenNotice(game.notice, Notice{"T", {"a", "b"}, true, ScreenMapSelection});
    Press(600, 370);
    EXPECT_EQ(Control(1).State, StateIdle);
    // Releases exactly on the button's edges, or on a menu entry, leave the notice open. The later
    // release at (901, 491), just inside the corner, closes it.
    for (auto [x, y] : {std::pair{900, 500}, {950, 490}, {1000, 500}, {950, 540}, {600, 370}}) {
        Release(x, y);
        EXPECT_TRUE(game.notice.NoticeOpen) << x << "," << y;
    }
    EXPECT_EQ(game.ScreenState, ScreenMainMenu);
    Release(901, 491);
    EXPECT_FALSE(game.notice.NoticeOpen);
    // Closing also clears the shown notice's error flag and switches to the notice's next screen.
    EXPECT_FALSE(game.notice.shown.NoticeIsError);
    EXPECT_EQ(game.ScreenState, ScreenMapSelection);
}

TEST_F(MenuTest, NoticeWithoutNextStateStaysOnTheScreen) {
    OpenNotice(game.notice, Notice{"T", {"a"}, false});
    Release(950, 510);
    EXPECT_FALSE(game.notice.NoticeOpen);
    EXPECT_EQ(game.ScreenState, ScreenMainMenu);
}

TEST_F(MenuTest, TankSelectionArrowsRunBackwardAndWrap) {
    game.ScreenState = ScreenTankSelection;
    BuildTankSelection(game);
    struct Case { int control; int16_t before; int16_t after; };
    // Control 3 counts up from 1 to 5, wrapping to 1, even from the out-of-range 7. Control 4
    // counts down, wrapping from 1 or 0 to 5.
    for (Case c : {Case{3, 1, 2}, Case{3, 5, 1}, Case{3, 7, 1}, Case{4, 1, 5}, Case{4, 0, 5}, Case{4, 3, 2}}) {
        game.catalogue.SelectedTankType = c.before;
        ScreenAction(game, c.control);
        EXPECT_EQ(game.catalogue.SelectedTankType, c.after) << c.control << " from " << c.before;
    }
}

TEST_F(MenuTest, OptionsToggleAndRoundTrip) {
    game.options.Use_Sound = true;
    game.options.Arcade = false;
    game.options.PlayerName = "Old";
    game.ScreenState = ScreenOptions;
    BuildOptionsScreen(game);
    EXPECT_EQ(Control(3).State, StateSelected);  // "Звуки" starts on
    Release(700, 240);                           // a toggle that is on still takes clicks
    EXPECT_EQ(Control(3).State, StateIdle);
    EXPECT_FALSE(game.options.Use_Sound);
    Release(200, 240);  // "Аркадный режим"
    EXPECT_EQ(Control(6).State, StateSelected);
    Release(1100, 170);  // "Автопрокрутка" is disabled
    EXPECT_FALSE(game.options.AutoScrollOnMove);
    // Leaving writes options.set in the test folder, which LoadOptions then reads back into a
    // fresh Options.
    LeaveOptionsScreen(game);  // an empty name field keeps the old name
    Options saved;
    LoadOptions(saved, game.log, (folder.path() / "options.set").string());
    EXPECT_FALSE(saved.Use_Sound);
    EXPECT_TRUE(saved.Arcade);
    EXPECT_EQ(saved.PlayerName, "Old");
}

TEST(ScreenTable, TransitionsAndFallBack) {
    struct Case { int32_t leaving; int32_t state; int32_t next; };
    for (Case c : {Case{ScreenLoading, ScreenMainMenu, ScreenMainMenu}, Case{ScreenMainMenu, ScreenOptions, ScreenOptions},
                   Case{ScreenMapSelection, ScreenEditor, ScreenEditor}, Case{ScreenTankSelection, ScreenBattle, ScreenBattle},
                   Case{ScreenBattle, ScreenResults, ScreenResults}, Case{ScreenEditor, ScreenMapSelection, ScreenMapSelection},
                   Case{ScreenOptions, ScreenExit, ScreenExit}, Case{ScreenOptions, ScreenBattle, -1},
                   Case{ScreenMainMenu, 7, -1}, Case{ScreenResults, ScreenEditor, -1}}) {
        // NextScreen gives the target for allowed pairs and -1 for any pair not in the table,
        // including an unknown state value.
        EXPECT_EQ(NextScreen(c.leaving, c.state), c.next) << c.leaving << "->" << c.state;
    }
}

}  // namespace
}  // namespace ironfield
