/*
 * Exercises HeadlessPlatform's picture files on disk in the test temp folder. A PNG written by
 * SavePng must load back pixel for pixel. A hand-built 24-bit BMP must land in the surface with
 * its rows turned over and its channels reordered. Every failed load must fill the number and text
 * outputs and leave the caller's surface as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "platform/headless_platform.h"

namespace ironfield {
namespace {

TEST(PlatformImage, PngRoundTripKeepsEveryPixel) {
    HeadlessPlatform platform;
    Surface picture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) picture.Set(x, y, uint32_t(x * 0x330000 + y * 0x005500 + 0x0000FF - x * 7));
    const std::string path = testing::TempDir() + "platform_round_trip.png";
    ASSERT_TRUE(platform.SavePng(picture, path));
    Surface loaded;
    int number = 0;
    std::string text;
    ASSERT_TRUE(platform.LoadImage(path, loaded, number, text)) << text;
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    EXPECT_EQ(loaded.pixels, picture.pixels);
}

TEST(PlatformImage, BmpRowsAndChannelsLandInPlace) {
    // 2 x 2, 24 bits, stored bottom row first, blue-green-red, rows padded to 4 bytes.
    const unsigned char bmp[] = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                  // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
        16, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0, 0,  // bottom row
        0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0, 0,  // top row: blue, red
    };
    const std::string path = testing::TempDir() + "platform_fixture.bmp";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bmp, 1, sizeof bmp, f);
    std::fclose(f);
    HeadlessPlatform platform;
    Surface loaded;
    int number = 0;
    std::string text;
    ASSERT_TRUE(platform.LoadImage(path, loaded, number, text)) << text;
    // The surface holds the top row first, so the file's last-stored row (blue, red) comes first,
    // and each blue-green-red triple becomes one 0xRRGGBB value.
    EXPECT_EQ(loaded.pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000, 0x010203, 0x040506}));
}

TEST(PlatformImage, FailuresReportErrnoStyleAndLeaveThePictureAlone) {
    HeadlessPlatform platform;
    const std::string garbage = testing::TempDir() + "platform_not_a_picture.bmp";
    FILE* f = std::fopen(garbage.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("this is not a picture", f);
    std::fclose(f);

    struct Case {
        std::string path;
        int number;
    };
    const std::string pipe = testing::TempDir() + "platform_pipe.bmp";
    // The fifo and the link are removed first because mkfifo and create_symlink fail when the name
    // already exists, as it would on a second run.
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string zero = testing::TempDir() + "platform_zero.bmp";
    std::filesystem::remove(zero);
    std::filesystem::create_symlink("/dev/zero", zero);
    // A pipe or an endless device is refused, not read: the game must not wait on it.
    const Case cases[] = {
        {testing::TempDir() + "no_such_picture.bmp", 2}, {garbage, 22}, {pipe, 22}, {zero, 22}};
    for (const Case& c : cases) {
        Surface kept(2, 2, 0xABCDEF);
        int number = 0;
        std::string text;
        EXPECT_FALSE(platform.LoadImage(c.path, kept, number, text)) << c.path;
        // Only the missing file gives 2. The garbage file, the pipe and the endless device all
        // give 22, so the number alone does not tell a refused special file from a bad picture.
        EXPECT_EQ(number, c.number) << c.path;
        EXPECT_FALSE(text.empty()) << c.path;
        if (c.number == 2) {
            EXPECT_EQ(text, "No such file or directory");
        }
        // A failed load must not half-fill the surface: the 2 x 2 fill set before the call must
        // still be there.
        EXPECT_EQ(kept.pixels, std::vector<uint32_t>(4, 0xABCDEF));
    }
    EXPECT_FALSE(platform.SavePng(Surface(), testing::TempDir() + "platform_empty.png"));
    EXPECT_FALSE(platform.SavePng(Surface(1, 1), "/nonexistent/folder/x.png"));
}

}  // namespace
}  // namespace ironfield
