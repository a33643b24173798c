#include <regex>

#include "e2e_support.h"

namespace ironfield {
namespace {

size_t Count(const std::string& text, const std::string& pattern) {
    std::regex re(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
}

TEST_F(GameRun, StartsLoadsEverythingAndReachesTheMainMenu) {
    ASSERT_EQ(Run(std::string(kPastLoading) + "shot menu.png\nclose\n"), 0) << Read(dir / "stderr.txt");
    const std::string log = Read(dir / "log.txt");
    EXPECT_TRUE(std::regex_search(log, std::regex("^Log started at \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n")));
    EXPECT_EQ(Count(log, "\\] Инициализация данных\\. Первичные настройки запуска\\.\r\n"), 1u);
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

TEST_F(GameRun, MissingBackgroundIsACleanFailure) {
    std::filesystem::remove(dir / "images" / "Ironfield_bg_1.jpg");
    EXPECT_EQ(Run("close\n"), 1);
    EXPECT_NE(Read(dir / "stderr.txt").find("Ironfield_bg_1.jpg"), std::string::npos);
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
    EXPECT_FALSE(std::filesystem::exists(dir / "options.set"));
}

}  // namespace
}  // namespace ironfield
