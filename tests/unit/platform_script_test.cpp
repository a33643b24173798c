/*
 * Drives ScriptRunner, the text script that feeds input events to the platform one presented frame
 * at a time, through parsing, error reporting, frame timing and captures. Pump drains everything
 * NextEvent releases for the current frame into short words. Frames alternates Pump with
 * FramePresented, the call that lets a frame pass; nothing new comes out until it is made. The
 * last two tests attach a script to HeadlessPlatform. They check that moves set the cursor as
 * events are polled, and that shots and states are taken from the frame presented after the
 * commands before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "platform/script.h"

namespace ironfield {
namespace {

using Type = PlatformEvent::Type;

// A failed parse is recorded with its message, and the pointer is still returned, null in that
// case.
std::unique_ptr<ScriptRunner> ParseOk(const std::string& text) {
    std::string error;
    auto script = ScriptRunner::Parse(text, "t.txt", error);
    EXPECT_TRUE(script) << error;
    return script;
}

// Drains one event pump into readable words: "kd65+" (shift), "ku65", "md1", "mu4", "close".
std::string Pump(ScriptRunner& script) {
    std::string out;
    PlatformEvent e;
    while (script.NextEvent(e)) {
        if (!out.empty()) out += ' ';
        switch (e.type) {
            case Type::KeyDown: out += "kd" + std::to_string(e.key) + (e.shift ? "+" : ""); break;
            case Type::KeyUp: out += "ku" + std::to_string(e.key); break;
            case Type::MouseDown: out += "md" + std::to_string(e.button); break;
            case Type::MouseUp: out += "mu" + std::to_string(e.button); break;
            case Type::Close: out += "close"; break;
            case Type::Resize: out += "resize"; break;
            case Type::FocusLost: out += "blur"; break;
            case Type::FocusGained: out += "focus"; break;
        }
    }
    return out;
}

// The pump of each frame, presenting after each, until the script is over.
std::vector<std::string> Frames(ScriptRunner& script, int frames) {
    std::vector<std::string> pumps;
    for (int i = 0; i < frames; ++i) {
        pumps.push_back(Pump(script));
        // An empty surface is enough here because no script in these tests captures a picture.
        script.FramePresented(Surface());
    }
    return pumps;
}

TEST(PlatformScript, ParsesEveryCommandIntoItsEvents) {
    // The byte-order mark, the CRLF ending, blank lines, leading spaces and trailing # comments
    // must all be skipped. A bare down means left, and left, right and middle become 1, 2 and 4.
    // Shift on marks key-downs until shift off. Wait 0 adds no frame, so the close comes in the
    // same pump.
    auto script = ParseOk(
        "\xEF\xBB\xBF# a comment\r\n"
        "\n"
        "   keydown 65   # trailing comment\n"
        "shift on\n"
        "keydown 66\n"
        "shift off\n"
        "keyup 65\n"
        "down\n"
        "up right\n"
        "down middle\n"
        "focus off\n"
        "focus on\n"
        "wait 0\n"
        "close\n");
    EXPECT_EQ(Pump(*script), "kd65 kd66+ ku65 md1 mu2 md4 blur focus close");
    EXPECT_EQ(Pump(*script), "") << "a script ending in close does not close twice";
}

TEST(PlatformScript, ReportsTheLineOfEachError) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is only a prefix of the error, checked with rfind at 0, so the shorter
    // entries pin just the file, line and start of the message. Move bounds follow the 1440 x 900
    // buffer: X up to 1439, Y up to 899.
    const Case cases[] = {
        {"wait 1\njump 3\n", "t.txt:2: unknown command \"jump\""},
        {"wait\n", "t.txt:1: usage: wait N"},
        {"wait -1\n", "t.txt:1: N must be a whole number from 0 to 1000000, not \"-1\""},
        {"wait 2x\n", "t.txt:1: N must be"},
        {"\n\nmove 1440 0\n", "t.txt:3: X must be a whole number from 0 to 1439"},
        {"move 0 900\n", "t.txt:1: Y must be"},
        {"click 5\n", "t.txt:1: usage: click X Y"},
        {"down up\n", "t.txt:1: the button is left, right or middle"},
        {"keydown 256\n", "t.txt:1: CODE must be"},
        {"key 65 0\n", "t.txt:1: N must be"},
        {"key 65 2 3\n", "t.txt:1: usage: key CODE [N]"},
        {"shift yes\n", "t.txt:1: shift is on or off"},
        {"focus\n", "t.txt:1: usage: focus on|off"},
        {"focus 1\n", "t.txt:1: focus is on or off"},
        {"shot\n", "t.txt:1: usage: shot FILE"},
        {"state\n", "t.txt:1: usage: state FILE"},
        {"close now\n", "t.txt:1: usage: close"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(c.text, "t.txt", error)) << c.text;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(PlatformScript, LoadNamesAMissingFileOrAFolder) {
    std::string error;
    EXPECT_FALSE(ScriptRunner::Load("/nonexistent/run.txt", error));
    EXPECT_EQ(error, "cannot read script /nonexistent/run.txt: No such file or directory");
    // TempDir is an existing folder, so Load must name it as a folder rather than try to read it.
    EXPECT_FALSE(ScriptRunner::Load(testing::TempDir(), error));
    EXPECT_EQ(error, "cannot read script " + testing::TempDir() + ": it is a folder");
}

TEST(PlatformScript, TimingFollowsPresentedFrames) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> pumps;
    };
    // A command's events come out in the pump of the frame in which it is reached. A click's up
    // comes one frame after its down, and key CODE N releases N frames after the press, 2 by
    // default. Wait N delays the next command by N frames. The end adds a close unless the script
    // already ends in one.
    const Case cases[] = {
        {"click: down, one frame, up", "click 10 20\nkeydown 13\n", {"md1", "mu1 kd13 close", ""}},
        {"key defaults to two frames", "key 65\n", {"kd65", "", "ku65 close"}},
        {"key holds N frames", "key 65 1\nkey 66 3\n", {"kd65", "ku65 kd66", "", "", "ku66 close"}},
        {"wait lets N frames pass", "keydown 1\nwait 3\nkeyup 1\n", {"kd1", "", "", "ku1 close"}},
        {"an empty script closes at once", "# nothing\n", {"close", ""}},
        {"a close mid-script and again at the end", "close\nwait 1\n", {"close", "close", ""}},
        {"a capture waits for the commands before it to be drawn; those after it reach the next frame",
         "keydown 1\nstate s.json\nkeydown 2\n", {"kd1", "kd2 close", ""}},
        {"captures in a row are of one frame", "state a.json\nstate b.json\nkeydown 2\n", {"", "kd2 close", ""}},
    };
    for (const Case& c : cases) {
        auto script = ParseOk(c.text);
        EXPECT_EQ(Frames(*script, int(c.pumps.size())), c.pumps) << c.name;
    }
}

// Ready is false between a pump that released events and the next FramePresented, so the game may
// pump any number of times within one frame without time passing.
TEST(PlatformScript, NothingPassesWhileNoFrameIsPresented) {
    auto script = ParseOk("key 65 1\n");
    EXPECT_EQ(Pump(*script), "kd65");
    EXPECT_FALSE(script->Ready());
    EXPECT_EQ(Pump(*script), "") << "pumping again within the same frame releases nothing";
    script->FramePresented(Surface());
    EXPECT_TRUE(script->Ready());
    EXPECT_EQ(Pump(*script), "ku65 close");
    EXPECT_FALSE(script->Ready());
}

TEST(PlatformScript, MovesTakeEffectInOrderAndScaleToTheWindow) {
    HeadlessPlatform platform;
    platform.cursorX = 7;
    platform.cursorY = 8;
    platform.AttachScript(ParseOk("move 100 50\ndown\nmove 1439 899\nup\n"));
    int x = 0, y = 0;
    platform.CursorPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(7, 8)) << "until the script moves, the cursor is the platform's";

    PlatformEvent e;
    // One poll consumes both the move and the down, so the cursor read afterwards already holds
    // the move's position.
    ASSERT_TRUE(platform.PollEvent(e));
    EXPECT_EQ(e.type, Type::MouseDown);
    platform.CursorPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 50)) << "the down happens at the first move";

    // Halving the window after parsing still halves the next move, so moves are scaled to the
    // window size at poll time, not at parse time.
    platform.windowWidth = 720;
    platform.windowHeight = 450;
    ASSERT_TRUE(platform.PollEvent(e));
    EXPECT_EQ(e.type, Type::MouseUp);
    platform.CursorPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(720, 450)) << "1439.5 and 899.5 round half to even";
}

TEST(PlatformScript, ShotAndStateAreTakenAfterTheFramePresented) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "platform_script_shot";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto previous = std::filesystem::current_path();
    // The script is parsed inside dir and the working folder is restored right after. The later
    // checks thus prove that the file names, spaces and all, were made absolute during parsing.
    std::filesystem::current_path(dir);
    std::string error;
    auto script = ScriptRunner::Parse("wait 1\nshot my shot.png\nstate my state.json\n", "t.txt", error);
    std::filesystem::current_path(previous);  // relative shots are fixed when the script is read
    ASSERT_TRUE(script) << error;

    HeadlessPlatform platform;
    platform.AttachScript(std::move(script));
    Surface first(4, 3, 0x111111), second(4, 3, 0x00AB12CD), shown(4, 3);
    PlatformEvent e;
    // Wait 1 holds everything back until a frame is presented, and the captures then wait for one
    // more presented frame, so first is never written.
    EXPECT_FALSE(platform.PollEvent(e));
    platform.Present(shown, first, true);
    EXPECT_FALSE(platform.PollEvent(e));
    EXPECT_FALSE(std::filesystem::exists(dir / "my shot.png")) << "not before the frame is presented";
    std::string state;
    EXPECT_FALSE(platform.NextStateRequest(state));
    // The shot written must match second, the frame passed to this Present, not shown. The state
    // request is queued here for the game to answer.
    platform.Present(shown, second, true);
    ASSERT_TRUE(platform.NextStateRequest(state)) << "the game is asked for its state of the same frame";
    EXPECT_EQ(state, (dir / "my state.json").string());
    EXPECT_FALSE(platform.NextStateRequest(state));

    Surface written;
    int number = 0;
    std::string text;
    ASSERT_TRUE(platform.LoadImage((dir / "my shot.png").string(), written, number, text)) << text;
    EXPECT_EQ(written.pixels, second.pixels);
    // The close is released only after both captures are done, because they were the script's last
    // commands.
    ASSERT_TRUE(platform.PollEvent(e));
    EXPECT_EQ(e.type, Type::Close);
}

}  // namespace
}  // namespace ironfield
