// Screens at rest: a frame whose picture would come out as the last one is neither
// drawn nor presented. Two games take the same input frame by frame, one drawing only
// the frames its picture key asks for and one drawing every frame; the back buffer and
// the window's picture must be the same in both after every frame.
#include <gtest/gtest.h>
#include <xxhash.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/key_codes.h"
#include "headless_game.h"
#include "shell/game.h"
#include "shell/map_list.h"
#include "shell/notice_panel.h"
#include "shell/screen_loop.h"
#include "shell/screen_table.h"
#include "shell/startup.h"
#include "shell/timedemo.h"
#include "world/map_kinds.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

// One input of a frame, at back-buffer pixels (the headless window is 1440 x 900).
struct Act {
    enum class Kind { Move, Click, Tap, Key } kind;
    int frame;
    int x = 0, y = 0;  // Move and Click
    int key = 0;       // Key: down in its frame, up in the next
};
Act Move(int frame, int x, int y) { return {Act::Kind::Move, frame, x, y}; }
Act Click(int frame, int x, int y) { return {Act::Kind::Click, frame, x, y}; }  // down, then up a frame later
Act Tap(int frame, int x, int y) { return {Act::Kind::Tap, frame, x, y}; }      // down and up in one frame
Act Press(int frame, int key) { return {Act::Kind::Key, frame, 0, 0, key}; }

// A game in a folder of its own that sees the generated pictures and copies of the maps.
// What an act does in a frame: a move or a tap in its frame, a click or a key over its
// frame and the next.
void Deliver(HeadlessPlatform& p, const Act& a, int frame) {
    const bool first = a.frame == frame, second = a.frame + 1 == frame;
    auto push = [&](PlatformEvent::Type type) {
        PlatformEvent e;
        e.type = type;
        e.button = 1;
        e.key = a.key;
        p.events.push_back(e);
    };
    using Type = PlatformEvent::Type;
    if (a.kind != Act::Kind::Key && (first || (a.kind == Act::Kind::Click && second))) {
        p.cursorX = a.x;
        p.cursorY = a.y;
    }
    switch (a.kind) {
        case Act::Kind::Move: break;
        case Act::Kind::Tap:
            if (first) {
                push(Type::MouseDown);
                push(Type::MouseUp);
            }
            break;
        case Act::Kind::Click:
            if (first || second) push(first ? Type::MouseDown : Type::MouseUp);
            break;
        case Act::Kind::Key:
            if (first || second) push(first ? Type::KeyDown : Type::KeyUp);
            break;
    }
}

struct Side {
    explicit Side(const std::filesystem::path& assets) {
        for (const char* sub : {"images", "sounds"})
            std::filesystem::create_directory_symlink(assets / sub, folder.path() / sub);
        std::filesystem::copy(assets / "maps", folder.path() / "maps");
        game.dir = folder.path();
        game.sim.random.FixSeed(7);
    }
    TempFolder folder;
    HeadlessPlatform platform;
    Game game{platform};
};

class RestingScreens : public testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("IRONFIELD_ASSETS");
        if (!root || !*root) GTEST_SKIP() << "IRONFIELD_ASSETS is not set";
        for (std::unique_ptr<Side>* side : {&resting, &reference}) {
            *side = std::make_unique<Side>(root);
            std::string error;
            ASSERT_TRUE(StartGame((*side)->game, error)) << error;
            LoadBattlePictures((*side)->game);
        }
        reference->game.display.rest.drawEveryFrame = true;
    }

    // Enters the screen in both games, after `setup`.
    void Enter(int32_t screen, const std::function<void(Game&)>& setup) {
        for (Side* s : {resting.get(), reference.get()}) {
            Game& game = s->game;
            // The mouse away from every control and the screen's edges; no notice left over.
            s->platform.cursorX = 600;
            s->platform.cursorY = 600;
            game.notice = NoticePanel{};
            if (setup) setup(game);
            game.ScreenState = screen;
            EnterScreen(game, *CurrentRow(game));
        }
        row_ = CurrentRow(resting->game);
        drawnBefore_ = resting->game.display.rest.framesDrawn;
        previous_ = 0;
    }

    struct FrameSeen {
        bool drawn = false;    // the resting game drew it
        bool changed = false;  // its picture differs from the frame before
    };

    // One frame of both games, with the inputs the acts give it.
    FrameSeen Frame(int frame, const std::vector<Act>& acts) {
        for (Side* s : {resting.get(), reference.get()}) {
            for (const Act& a : acts) Deliver(s->platform, a, frame);
            RunFrame(s->game, *row_);
        }
        FrameSeen seen;
        RestingPicture& rest = resting->game.display.rest;
        seen.drawn = rest.framesDrawn != drawnBefore_;
        drawnBefore_ = rest.framesDrawn;
        const Surface& back = resting->game.display.BackBuffer;
        const uint64_t hash = XXH3_64bits(back.pixels.data(), back.pixels.size() * sizeof(uint32_t));
        seen.changed = hash != previous_;
        previous_ = hash;
        return seen;
    }

    std::unique_ptr<Side> resting, reference;

private:
    const ScreenRow* row_ = nullptr;
    uint64_t drawnBefore_ = 0;
    uint64_t previous_ = 0;  // the hash of the resting game's last picture
};

void OpenTestNotice(Game& game) { OpenNotice(game.notice, Notice{"Проверка", {"Первая строка", "Вторая"}, false}); }

// A walled field of 21 cells a side with a base near its top-left corner, selected in
// the map list, so that the editor's first "Загрузить" loads it.
void FieldWithABase(Game& game) {
    std::vector<uint8_t> grid(21 * 21, KindGrass);
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 20; ++x)
            if (x == 0 || y == 0 || x == 20 || y == 20) grid[size_t(y * 21 + x)] = KindWall;
    grid[8 * 21 + 8] = KindBase;
    WriteBytes(game.dir / "maps" / "ring.wrp", grid);
    game.maps.MapNames = {"", "ring"};
    game.maps.SelectedMap = 1;
}

// A battle on the first map, for the results screen to show.
void PlayedBattle(Game& game) {
    RefreshMapList(game);
    game.ScreenState = ScreenBattle;
    EnterScreen(game, *CurrentRow(game));
}

TEST_F(RestingScreens, PicturesAreThoseOfDrawingEveryFrameAndFewFramesAreDrawn) {
    struct Case {
        const char* what;
        int32_t screen;
        std::function<void(Game&)> setup;
        std::vector<Act> acts;
        int frames;
        std::vector<int> shows;  // frames whose picture must differ from the frame before
        int maxDrawn;            // frames the resting game may draw over the whole run
    };
    // Inputs reach a frame in its event pump or its update; the frame after a change is
    // drawn too (see resting_picture.cpp), so each change costs two drawn frames.
    const Case cases[] = {
        {"main menu, hover on and off", ScreenMainMenu, nullptr, {Move(20, 600, 370), Move(40, 10, 10)}, 60,
         {20, 40}, 6},
        {"options, the name field hovered but not focused", ScreenOptions, nullptr, {Move(20, 100, 170)}, 70, {20},
         4},
        {"options, typing into the focused name field", ScreenOptions, nullptr,
         {Click(10, 100, 170), Move(12, 600, 600), Press(45, KeyA)}, 70,
         // focused on the press, the caret at update steps 30 and 60, the letter
         {10, 29, 45, 59}, 2 + 2 * 5},
        // A tap on a lit button leaves it lit: only what the button changed shows.
        {"tank selection, the next tank", ScreenTankSelection, nullptr,
         {Move(10, 930, 720), Tap(20, 930, 720), Move(30, 600, 600)}, 50, {10, 20, 30}, 2 + 2 * 3},
        {"map selection, the next map", ScreenMapSelection, nullptr,
         {Move(10, 930, 720), Tap(20, 930, 720), Move(30, 600, 600)}, 50, {10, 20, 30}, 2 + 2 * 3},
        {"results, hover on the menu button", ScreenResults, PlayedBattle, {Move(10, 600, 870)}, 30, {10}, 4},
        // A palette button lit, picked (its mark), the highlight under the mouse, a cell
        // painted under it, the highlight moved, and gone over the panel (where the
        // selected cell, and so the debug row, stays). The editor reads the mouse on
        // ticks: each of these frames runs one.
        {"editor, a brush, its highlight and a painted cell", ScreenEditor, nullptr,
         {Move(20, 72, 830), Tap(30, 72, 830), Move(40, 300, 300), Tap(50, 300, 300), Move(60, 600, 400),
          Move(70, 1300, 700)},
         80, {20, 30, 40, 50, 60, 70}, 2 + 2 * 6},
        {"editor, a failed load opens a notice, Ok lights and closes it", ScreenEditor,
         [](Game& game) { game.maps.MapNames = {""}; },
         {Click(10, 1300, 220), Move(12, 600, 600), Move(20, 950, 515), Click(30, 950, 515)}, 50, {11, 20, 31},
         2 + 2 * 6},
        // The base ring is painted into the map picture after the frame copied it, so
        // only the frame after the loading shows it.
        {"editor, a loaded map with a base ring", ScreenEditor, FieldWithABase, {Click(10, 1300, 220)}, 30, {11, 12},
         2 + 2 * 3},
        {"map selection under a notice, Ok lit", ScreenMapSelection, OpenTestNotice, {Move(10, 950, 515)}, 30,
         {10}, 4},
        {"network screen", ScreenNetwork, nullptr, {}, 20, {}, 2},
        // The toggle is lit while the mouse is on it, on or off: only leaving it shows.
        {"options, smooth graphics switched off", ScreenOptions, nullptr, {Click(10, 700, 170), Move(12, 600, 600)},
         40, {12}, 2 + 2 * 3},
        {"loading, a step a frame", ScreenLoading, nullptr, {}, 30, {1, 2, 3, 29}, 30},
        // Last: the readout stays on. The tick budget starts off its mark, so the figures
        // move while it settles.
        {"main menu with the frame-rate readout", ScreenMainMenu,
         [](Game& game) {
             game.options.ShowFPS = true;
             game.pacing.TickSync = 30;
         },
         {}, 60, {1, 2, 3}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.screen, c.setup);
        int drawn = 0;
        std::vector<int> changed;
        for (int frame = 0; frame < c.frames; ++frame) {
            const FrameSeen seen = Frame(frame, c.acts);
            ASSERT_EQ(resting->game.ScreenState, c.screen) << "frame " << frame;
            ASSERT_TRUE(resting->game.display.BackBuffer.pixels == reference->game.display.BackBuffer.pixels)
                << "back buffer, frame " << frame;
            ASSERT_TRUE(resting->game.display.Shown.pixels == reference->game.display.Shown.pixels)
                << "window, frame " << frame;
            drawn += seen.drawn;
            if (seen.changed && frame > 0) changed.push_back(frame);
        }
        for (int frame : c.shows)
            EXPECT_NE(std::find(changed.begin(), changed.end(), frame), changed.end())
                << "no change in frame " << frame << "; changed: " << testing::PrintToString(changed);
        EXPECT_LE(drawn, c.maxDrawn);
        EXPECT_EQ(resting->platform.shownChanges, reference->platform.shownChanges);
    }
}

}  // namespace
}  // namespace ironfield
