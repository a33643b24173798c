/*
 * Builds an images folder of grey pictures for a headless game, runs the loader one step at a
 * time, and checks three things: the status text each step leaves, the lines written to the log,
 * and the sizes of the texture, overlay and sprite arrays. AllPicturesBut writes every picture the
 * schedule reads except one texture. Picture writes a single square PNG. Count counts pattern
 * matches in the log file. The second test calls LoadSprite directly to see how a sprite's frames
 * stop at the first file that is absent.
 */
#include <regex>

#include "headless_game.h"
#include "view/loading.h"
#include "world/map_kinds.h"

namespace ironfield {
namespace {

class LoadingTest : public HeadlessGameTest {
protected:
    // The picture is a grey square of the given side, written as PNG, with its folders created
    // first.
    void Picture(const std::string& relative, int size) {
        std::filesystem::path p = folder.path() / "images" / relative;
        std::filesystem::create_directories(p.parent_path());
        // Pictures are recognised by their content, so a PNG under a .bmp name loads.
        ASSERT_TRUE(platform.SavePng(Surface(size, size, 0x00808080), p.string()));
    }
    // Textures get 25 x 25 pictures, one per kind, and so do the five crash overlays. Sprites get
    // 64 x 64 frames, numbered from 0, each with a mask beside it.
    void AllPicturesBut(const std::string& missingTexture) {
        for (int id = 1; id <= kKindCount; ++id) {
            std::string key = KindData(id).Key;
            if (key != missingTexture) Picture("textures_16bit/" + key + ".bmp", 25);
        }
        for (int i = 1; i <= 5; ++i) Picture("overlays/crash_" + std::to_string(i) + ".bmp", 25);
        for (auto [key, frames] : {std::pair{"explosion_1", 15}, {"crash_1", 5}}) {
            for (int f = 0; f < frames; ++f) {
                Picture(std::string("sprites/") + key + "/" + std::to_string(f) + ".bmp", 64);
                Picture(std::string("sprites/") + key + "/" + std::to_string(f) + "_mask.bmp", 64);
            }
        }
    }
    size_t Count(const std::string& log, const std::string& pattern) {
        std::regex re(pattern);
        // Counts non-overlapping matches over the whole log, so each pattern has to be narrow
        // enough to hit only the lines it means.
        return std::distance(std::sregex_iterator(log.begin(), log.end(), re), std::sregex_iterator());
    }
};

TEST_F(LoadingTest, ScheduleWithOneTextureMissing) {
    AllPicturesBut("bush_1");
    Loader loader{platform, game.log, game.dir, game.resources};
    std::map<int, std::string> status;
    // Steps 0 to 59 all report unfinished. The status is saved after each step so the schedule can
    // be checked at chosen steps.
    for (int step = 0; step < 60; ++step) {
        EXPECT_FALSE(LoadingStep(loader, step)) << step;
        status[step] = game.resources.LoadingStatus;
    }
    // Step 60 is the first to report done.
    EXPECT_TRUE(LoadingStep(loader, 60));

    EXPECT_EQ(status[0], "Загрузка текстур...");
    EXPECT_EQ(status[10], "Загрузка текстур: wall_1");
    EXPECT_EQ(status[35], "Загрузка оверлеев...");
    EXPECT_EQ(status[44], "Загрузка оверлеев: crash_5");
    EXPECT_EQ(status[45], "Загрузка спрайтов...");
    EXPECT_EQ(status[51], "Загрузка спрайтов: crash_1");
    EXPECT_EQ(status[52], "Запуск");

    const std::string log = ReadText(game.log.path);
    // 24 textures load, one for every kind but bush_1. That kind logs one error carrying the
    // system's message.
    EXPECT_EQ(Count(log, "\\] Загружена текстура \\["), 24u);
    EXPECT_EQ(Count(log, "EXCEPTION! Ошибка загрузки текстуры объекта \\[bush_1\\] #2:No such file or directory"), 1u);
    // Kinds after the absent one keep their own index instead of shifting down.
    EXPECT_EQ(Count(log, "Загружена текстура \\[stop_1\\] id:10\r\n"), 1u);  // later kinds keep their index
    EXPECT_EQ(Count(log, "Загружена текстура \\[water_dirt_4\\] id:25\r\n"), 1u);
    EXPECT_EQ(Count(log, "Загружен кадр оверлея разрушения \\[crash_\\d\\] id:\\d"), 5u);
    EXPECT_EQ(Count(log, "Загружен кадр спрайта \\["), 20u);
    EXPECT_EQ(Count(log, "Загружен кадр маски спрайта \\["), 20u);
    EXPECT_EQ(Count(log, "Загружен кадр спрайта \\[crash_1\\] id:20\r\n"), 1u);

    // Each array keeps an unused slot 0. That gives 26 slots for 25 kinds, 6 for five overlays,
    // and 21 for 15 + 5 sprite frames. The absent texture leaves slot 9 empty.
    EXPECT_EQ(game.resources.TextureObj.size(), 26u);
    EXPECT_TRUE(game.resources.TextureObj[9].Empty());
    EXPECT_EQ(game.resources.TextureObj[10].width, 25);
    EXPECT_EQ(game.resources.TextureCrash.size(), 6u);
    EXPECT_EQ(game.resources.SpriteObj.size(), 21u);
    EXPECT_EQ(game.resources.SpriteObj_Mask.size(), 21u);
}

TEST_F(LoadingTest, SpriteStopsAtTheFirstMissingFrame) {
    Picture("sprites/explosion_1/0.bmp", 64);
    Picture("sprites/explosion_1/0_mask.bmp", 64);
    Loader loader{platform, game.log, game.dir, game.resources};
    // With only frame 0 present the call still reports true, while crash_1, with no frame at all,
    // reports false. Each logs one sprite load error.
    EXPECT_TRUE(LoadSprite(loader, "explosion_1", 15));
    EXPECT_FALSE(LoadSprite(loader, "crash_1", 5));
    const std::string log = ReadText(game.log.path);
    EXPECT_EQ(Count(log, "Ошибка загрузки спрайта \\[explosion_1\\] #2:"), 1u);
    EXPECT_EQ(Count(log, "Ошибка загрузки спрайта \\[crash_1\\] #2:"), 1u);
}

}  // namespace
}  // namespace ironfield
