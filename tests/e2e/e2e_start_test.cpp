/*
 * End-to-end checks of the game's start, each running the real binary headless through
 * GameRun::Run with a short script and then reading the exit status, the log, stderr and pixels of
 * the shots it wrote. Several tests first spoil files in the test's own game folder by deleting
 * them, overwriting them with a huge BMP header, or replacing them with a named pipe or symlink. A
 * spoiled start picture must stop the game with status 1 and name the file on stderr. Spoiled
 * textures, overlays and sprites must be logged as EXCEPTION lines while the game still reaches
 * the menu.
 */
#include <sys/stat.h>

#include <functional>
#include <regex>

#include "e2e_support.h"

namespace ironfield {
namespace {

// Counts the matches by walking an sregex_iterator to its end. The pattern is ECMAScript, so
// callers escape dots and brackets. An empty text gives 0.
size_t Count(const std::string& text, const std::string& pattern) {
    std::regex re(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
}

// The start of a BMP file that claims 100000 x 100000 pixels.
std::string HugeBmpHeader() {
    // The explicit length 12 keeps the NUL bytes inside the literal, which would otherwise end the
    // string early.
    std::string bytes = "BM" + std::string(12, '\0') + std::string("\x28\0\0\0\xA0\x86\x01\0\xA0\x86\x01\0", 12);
    // Byte 10 starts the pixel-data offset field; 2 + 12 + 12 + 28 bytes make the 54 it points to,
    // so the header alone is well-formed but no pixels follow.
    bytes[10] = 54;
    return bytes + std::string(28, '\0');
}

void MakePipe(const std::filesystem::path& p) {
    // mkfifo fails on an existing path, so whatever is there goes first.
    std::filesystem::remove(p);
    // ASSERT in a void helper returns only from MakePipe; the calling test carries on.
    ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
}

TEST_F(GameRun, StartsLoadsEverythingAndReachesTheMainMenu) {
    ASSERT_EQ(Run(std::string(kPastLoading) + "shot menu.png\nstate menu.json\nclose\n"), 0) << Read(dir / "stderr.txt");
    EXPECT_NE(Read(dir / "menu.json").find("\"screen\": 1"), std::string::npos) << Read(dir / "menu.json");
    const std::string log = Read(dir / "log.txt");
    // The log must open with a timestamp line, and every line ends in CRLF.
    EXPECT_TRUE(std::regex_search(log, std::regex("^Log started at \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n")));
    EXPECT_EQ(Count(log, "\\] Инициализация данных\\. Первичные настройки запуска\\.\r\n"), 1u);
    // Exact counts pin how many textures, overlay frames, sprite frames and masks the start loads.
    EXPECT_EQ(Count(log, "\\] Загружена текстура \\[[a-z_0-9]+\\] id:\\d+\r\n"), 25u);
    EXPECT_EQ(Count(log, "\\] Загружен кадр оверлея разрушения \\[crash_\\d\\] id:\\d\r\n"), 5u);
    EXPECT_EQ(Count(log, "\\] Загружен кадр спрайта \\["), 20u);
    EXPECT_EQ(Count(log, "\\] Загружен кадр маски спрайта \\["), 20u);
    EXPECT_EQ(Count(log, "EXCEPTION"), 0u);

    Surface menu = Shot("menu.png");
    ASSERT_EQ(menu.width, 1440);
    ASSERT_EQ(menu.height, 900);
    EXPECT_EQ(At(menu, 484, 360), ColorFill);           // "Одиночная игра", idle
    EXPECT_EQ(At(menu, 484, 405), ColorFillDisabled);   // "Сетевая игра", disabled
    EXPECT_EQ(At(menu, 480, 352), ColorFrame);          // the button's frame
}

TEST_F(GameRun, HoverHighlightsAndExitQuits) {
    // Each move is followed by two frames so the hover colours are drawn before the shot. The Exit
    // click alone must end the run with status 0, without close.
    ASSERT_EQ(Run(std::string(kPastLoading) +
                  "move 600 370\nwait 2\nshot hover.png\nmove 600 550\nwait 2\nshot exit.png\nclick 600 550\nwait 5\n"),
              0);
    Surface hover = Shot("hover.png");
    EXPECT_EQ(At(hover, 484, 360), ColorFillActive);
    EXPECT_EQ(At(hover, 484, 540), ColorFill);
    Surface exit = Shot("exit.png");
    EXPECT_EQ(At(exit, 484, 540), ColorErrorFill);  // the exit button warns in red
    EXPECT_EQ(At(exit, 484, 360), ColorFill);
}

TEST_F(GameRun, TheLastLoadingFrameFillsTheBarToItsFrameAndNoFurther) {
    // Sixty frames is short of kPastLoading's seventy, so the shot still shows the loading screen.
    ASSERT_EQ(Run("wait 60\nshot last.png\n"), 0) << Read(dir / "stderr.txt");
    Surface last = Shot("last.png");
    // The bar's last column, then one fill column, then the frame: the bar stops a pixel short of
    // its frame.
    EXPECT_EQ(At(last, 1217, 450), ColorText);   // the bar's last column
    EXPECT_EQ(At(last, 1218, 450), ColorFill);
    EXPECT_EQ(At(last, 1219, 450), ColorFrame);  // the frame's right side
}

TEST_F(GameRun, StartPicturesThatCannotBeLoadedAreACleanFailure) {
    const auto images = dir / "images";
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"Ironfield_bg_1.jpg", [](const auto& p) { std::filesystem::remove(p); }, "#2: "},
        {"Ironfield_Logo.bmp", [](const auto& p) { Write(p, HugeBmpHeader()); }, "#27: "},
        {"Ironfield_Logo_mask.bmp", MakePipe, "#22: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto kept = dir / "kept";
        // The original is set aside before spoiling, so each later case starts with every picture
        // intact.
        std::filesystem::copy_file(images / c.file, kept, std::filesystem::copy_options::overwrite_existing);
        c.spoil(images / c.file);
        EXPECT_EQ(Run("close\n"), 1);
        const std::string said = Read(dir / "stderr.txt");
        EXPECT_NE(said.find(std::string(c.file) + " " + c.error), std::string::npos) << said;
        // The spoiled file, pipe or stub is removed before the original is renamed back.
        std::filesystem::remove(images / c.file);
        std::filesystem::rename(kept, images / c.file);
    }
}

TEST_F(GameRun, BrokenPicturesAreFailedLoadsAndTheGameGoesOn) {
    const auto images = dir / "images";
    Write(images / "textures_16bit" / "bush_1.bmp", HugeBmpHeader());
    MakePipe(images / "overlays" / "crash_2.bmp");
    std::filesystem::remove(images / "sprites" / "crash_1" / "2.bmp");
    // /dev/zero never ends, so reading this frame must give up rather than hang.
    std::filesystem::create_symlink("/dev/zero", images / "sprites" / "crash_1" / "2.bmp");
    ASSERT_EQ(Run(std::string(kPastLoading) + "close\n"), 0) << Read(dir / "stderr.txt");
    const std::string log = Read(dir / "log.txt");
    EXPECT_EQ(Count(log, "EXCEPTION! Ошибка загрузки текстуры объекта \\[bush_1\\] #27:"), 1u) << log;
    EXPECT_EQ(Count(log, "EXCEPTION! Ошибка загрузки кадра оверлея разрушения \\[crash_2\\] #22:"), 1u);
    EXPECT_EQ(Count(log, "EXCEPTION! Ошибка загрузки спрайта \\[crash_1\\] #22:"), 1u);
    // stop_1 keeps id 10 although bush_1 failed, so a failed load does not shift later ids.
    EXPECT_EQ(Count(log, "Загружена текстура \\[stop_1\\] id:10\r\n"), 1u);
}

TEST_F(GameRun, OptionsAndLogThatAreNoFilesNeitherHangNorStopTheGame) {
    // Neither pipe has a reader or writer; the timeout in Run fails the test if the game blocks on
    // them.
    MakePipe(dir / "log.txt");
    MakePipe(dir / "options.set");
    ASSERT_EQ(Run(std::string(kPastLoading) + "shot menu.png\n"), 0);
    EXPECT_EQ(Count(Read(dir / "stderr.txt"), "cannot write the log"), 1u) << Read(dir / "stderr.txt");
    EXPECT_EQ(At(Shot("menu.png"), 484, 360), ColorFill);

    std::filesystem::remove(dir / "log.txt");
    std::filesystem::remove(dir / "options.set");
    // The relative link points at itself, so opening it fails with a link loop.
    std::filesystem::create_symlink("options.set", dir / "options.set");  // a link loop
    ASSERT_EQ(Run(std::string(kPastLoading) + "close\n"), 0);
    EXPECT_EQ(Count(Read(dir / "log.txt"), "EXCEPTION! Ошибка загрузки настроек \\["), 1u);
}

TEST_F(GameRun, MissingFontFamiliesStopTheGameWithTheirPackage) {
    Write(dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    // An empty fontconfig file leaves no font families, which must stop the game with status 1.
    EXPECT_EQ(Run("close\n", "FONTCONFIG_FILE='" + (dir / "fonts.conf").string() + "'"), 1);
    const std::string said = Read(dir / "stderr.txt");
    EXPECT_NE(said.find("\"Liberation Mono\" that stands for \"Courier New\" is not installed (Debian package "
                        "fonts-liberation)"),
              std::string::npos)
        << said;
}

TEST_F(GameRun, MissingTextureIsLoggedAndTheGameGoesOn) {
    std::filesystem::remove(dir / "images" / "textures_16bit" / "bush_1.bmp");
    ASSERT_EQ(Run(std::string(kPastLoading) + "shot menu.png\nclose\n"), 0);
    const std::string log = Read(dir / "log.txt");
    EXPECT_EQ(Count(log, "EXCEPTION! Ошибка загрузки текстуры объекта \\[bush_1\\] #2:"), 1u);
    EXPECT_EQ(Count(log, "Загружена текстура \\[stop_1\\] id:10\r\n"), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "menu.png"));
}

TEST_F(GameRun, EscapeInTheMainMenuQuitsWithoutSavingOptions) {
    ASSERT_EQ(Run(std::string(kPastLoading) + "key 27\nwait 5\n"), 0);
    // Escape (key 27) in the main menu ends the game, and no options.set may appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "options.set"));
}

}  // namespace
}  // namespace ironfield
