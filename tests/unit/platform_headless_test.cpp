/*
 * Checks the headless platform. Its clock moves only forward on a wait, and queued events are
 * polled before the attached script's. Presented frames and played sounds are recorded.
 * CreatePlatform either attaches a parsed script or reports where the script fails.
 */
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "platform/script.h"

namespace ironfield {
namespace {

TEST(PlatformHeadless, WaitUntilMovesTheClockOnlyForwardAcrossTheWrap) {
    struct Case {
        uint32_t clock, due, after;
    };
    // The clock is 32-bit, so ahead and behind are judged across the wrap: 0x10 is 32 ticks after
    // 0xFFFFFFF0.
    const Case cases[] = {
        {1000, 1020, 1020},              // ahead: jumps there
        {1000, 1000, 1000},              // now: stays
        {1000, 900, 1000},               // past: stays
        {0xFFFFFFF0u, 0x10, 0x10},       // ahead across the 32-bit wrap
        {0x10, 0xFFFFFFF0u, 0x10},       // behind across the wrap
    };
    for (const Case& c : cases) {
        HeadlessPlatform platform;
        platform.clock = c.clock;
        platform.WaitUntil(c.due);
        EXPECT_EQ(platform.Now(), c.after) << c.clock << " -> " << c.due;
    }
}

TEST(PlatformHeadless, QueuedEventsComeBeforeTheScriptAndPresentIsRecorded) {
    HeadlessPlatform platform;
    std::string error;
    platform.AttachScript(ScriptRunner::Parse("keydown 70\n", "s", error));
    PlatformEvent resize;
    resize.type = PlatformEvent::Type::Resize;
    platform.events.push_back(resize);

    PlatformEvent e;
    ASSERT_TRUE(platform.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEvent::Type::Resize);
    ASSERT_TRUE(platform.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEvent::Type::KeyDown);
    EXPECT_EQ(e.key, 70);

    Surface shown(2, 2, 0x123456), back(2, 2);
    // Present counts each frame and keeps a copy of the shown surface.
    platform.Present(shown, back, true);
    platform.Present(shown, back, true);
    EXPECT_EQ(platform.framesPresented, 2u);
    EXPECT_EQ(platform.lastShown.pixels, shown.pixels);

    platform.PlaySound("sounds/a.wav");
    platform.PlaySound("sounds/b.wav");
    platform.PlaySound("sounds/a.wav");
    // Plays are counted per path.
    EXPECT_EQ(platform.soundsPlayed, (std::map<std::string, uint64_t>{{"sounds/a.wav", 2}, {"sounds/b.wav", 1}}));
    EXPECT_EQ(platform.SoundProblem(), "");
}

TEST(PlatformHeadless, CreatePlatformAttachesTheScriptOrNamesItsFault) {
    const std::string path = testing::TempDir() + "platform_create_script.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("wait 1\nkey 65 x\n", f);
    std::fclose(f);
    PlatformOptions options;
    options.headless = true;
    options.scriptPath = path;
    std::string error;
    // The N on the second line is x, so creation fails, and the error names the file and the line.
    EXPECT_FALSE(CreatePlatform(options, error));
    EXPECT_EQ(error, path + ":2: N must be a whole number from 1 to 1000000, not \"x\"");

    f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("close\n", f);
    std::fclose(f);
    // A valid one-line script is attached, and its close comes out as the first event.
    auto platform = CreatePlatform(options, error);
    ASSERT_TRUE(platform);
    PlatformEvent e;
    ASSERT_TRUE(platform->PollEvent(e));
    EXPECT_EQ(e.type, PlatformEvent::Type::Close);
}

}  // namespace
}  // namespace ironfield
