// Each screen's row of the screen table, run by the one frame loop: what a frame
// updates with and without a notice, and what closing the window and leaving do.
#include "base/key_codes.h"
#include "headless_game.h"
#include "platform/script.h"
#include "replay/recording_file.h"
#include "shell/notice_panel.h"
#include "shell/pacing.h"
#include "shell/screen_loop.h"
#include "shell/screen_table.h"
#include "shell/screens.h"
#include "world/map_kinds.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

class ScreenRows : public HeadlessGameTest {
protected:
    ScreenRows() {
        game.display.Backgrounds.assign(1, Surface{});
        StartPacing(game.pacing, int32_t(platform.Now()));
    }
    // A walled field of 21 cells a side with one green flag: a battle alone on it.
    void SelectField() {
        std::vector<uint8_t> grid(21 * 21, KindGrass);
        for (int y = 0; y <= 20; ++y)
            for (int x = 0; x <= 20; ++x)
                if (x == 0 || y == 0 || x == 20 || y == 20) grid[size_t(y * 21 + x)] = KindWall;
        grid[5 * 21 + 5] = KindSpawnGreen;
        WriteBytes(folder.path() / "maps" / "field.wrp", grid);
        game.maps.MapNames = {"", "field"};
        game.maps.SelectedMap = 1;
    }
    void Script(const std::string& text) {
        std::string error;
        platform.AttachScript(ScriptRunner::Parse(text, "test", error));
        ASSERT_TRUE(error.empty()) << error;
    }
    std::filesystem::path Options() const { return folder.path() / "options.set"; }
    std::filesystem::path Recording() const { return folder.path() / "replays" / "last.irr"; }
};

// One frame of a freshly built screen, Escape held and the mouse on a control: whether
// the update counted a step, read the keys and lit the control. A notice stops all
// three on the screens that open one; the others run their steps regardless.
TEST_F(ScreenRows, WhatAFrameUpdatesWithAndWithoutANotice) {
    struct Case {
        int32_t screen;
        int mouseX, mouseY;  // over one of the screen's controls, where it has any
        bool notice;
        bool counts, readsKeys, hovers;
    };
    const Case cases[] = {
        {ScreenLoading, 0, 0, false, true, false, false},
        {ScreenLoading, 0, 0, true, false, false, false},
        {ScreenMainMenu, 600, 370, false, true, true, true},
        {ScreenMainMenu, 600, 370, true, false, false, false},
        {ScreenOptions, 100, 170, false, true, true, true},
        {ScreenOptions, 100, 170, true, false, false, false},
        {ScreenMapSelection, 600, 765, false, true, true, true},
        {ScreenMapSelection, 600, 765, true, false, false, false},
        {ScreenEditor, 1300, 175, false, true, true, true},
        {ScreenEditor, 1300, 175, true, false, false, false},
        {ScreenTankSelection, 600, 820, false, false, true, true},
        {ScreenTankSelection, 600, 820, true, false, true, true},
        {ScreenResults, 600, 870, false, false, true, true},
        {ScreenResults, 600, 870, true, false, true, true},
        {ScreenNetwork, 0, 0, false, false, true, false},
        {ScreenNetwork, 0, 0, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << (c.notice ? " with a notice" : ""));
        game.ScreenState = c.screen;
        const ScreenRow* row = CurrentRow(game);
        ASSERT_NE(row, nullptr);
        row->build(game);
        game.pacing.UpdateSteps = 0;
        game.notice = NoticePanel{};
        game.menu.ControlHovered = false;
        if (c.notice) OpenNotice(game.notice, Notice{"T", {"a"}, false});
        game.input.KeyStates[KeyEscape] = true;
        platform.cursorX = c.mouseX;
        platform.cursorY = c.mouseY;
        RunFrame(game, *row);
        EXPECT_EQ(game.pacing.UpdateSteps > 0, c.counts);
        EXPECT_EQ(!game.input.KeyStates[KeyEscape], c.readsKeys);
        EXPECT_EQ(game.menu.ControlHovered, c.hovers);
        game.input.KeyStates[KeyEscape] = false;
    }
}

// Closing the window ends the game from any screen after the frame; on the way out the
// options screen saves the options and the battle writes its recording.
TEST_F(ScreenRows, ClosingTheWindowEndsEveryScreenAndLeavingDoesItsPart) {
    SelectField();
    struct Case {
        int32_t screen;
        bool savesOptions, writesRecording;
    };
    const Case cases[] = {
        {ScreenLoading, false, false},     {ScreenMainMenu, false, false}, {ScreenOptions, true, false},
        {ScreenMapSelection, false, false}, {ScreenTankSelection, false, false}, {ScreenEditor, false, false},
        {ScreenNetwork, false, false},     {ScreenBattle, false, true},    {ScreenResults, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen);
        std::filesystem::remove(Options());
        std::filesystem::remove(Recording());
        Script("wait 3\nclose\n");
        game.ScreenState = c.screen;
        const uint64_t before = platform.framesPresented;
        RunScreens(game);
        EXPECT_EQ(game.ScreenState, ScreenExit);
        EXPECT_EQ(platform.framesPresented - before, 4u) << "the frame of the close is the last";
        EXPECT_EQ(std::filesystem::exists(Options()), c.savesOptions);
        EXPECT_EQ(std::filesystem::exists(Recording()), c.writesRecording);
    }
}

// The battle screen plays a recording while the game holds one; leaving lets it go, so
// that the next battle from the menu is a live one, and nothing is recorded anew.
TEST_F(ScreenRows, TheBattleScreenPlaysARecordingWhileTheGameHoldsOne) {
    SelectField();
    Script("wait 3\nclose\n");
    game.ScreenState = ScreenBattle;
    EXPECT_EQ(CurrentRow(game)->build, BuildBattleScreen);
    RunScreens(game);
    std::string problem;
    game.replay.emplace();
    ASSERT_TRUE(ReadRecordingFile(Recording(), *game.replay, problem)) << problem;
    std::filesystem::remove(Recording());

    Script("key 27\nwait 3\n");
    game.ScreenState = ScreenBattle;
    ASSERT_EQ(CurrentRow(game)->build, BuildReplayScreen);
    RunScreen(game, *CurrentRow(game));
    EXPECT_EQ(game.ScreenState, ScreenMainMenu) << "Escape leaves the replay for the menu";
    EXPECT_FALSE(game.replay.has_value());
    EXPECT_FALSE(std::filesystem::exists(Recording()));
    EXPECT_EQ(CurrentRow(game)->build, BuildMainMenu);
}

}  // namespace
}  // namespace ironfield
