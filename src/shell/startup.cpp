/*
 * Prepares the game before the first screen and then hands it to the screen chain. StartGame seeds
 * the random source, opens the log, loads the logo and background pictures, sets option defaults
 * and pacing, and leaves ScreenState on the loading screen. RunGame reports a failed start on
 * stderr with status 1, and otherwise runs the screens.
 */
#include "shell/startup.h"

#include <ctime>

#include "base/log.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/screen_loop.h"

namespace ironfield {

namespace {

bool LoadPicture(Game& game, const std::string& relative, Surface& into, std::string& error) {
    int number = 0;
    std::string text;
    // On failure the platform fills in a number and a text. Both go into the message, which is
    // logged and passed back through error.
    if (game.platform.LoadImage(game.PathOf(relative), into, number, text)) return true;
    error = "Не удалось загрузить изображение " + game.PathOf(relative) + " #" + std::to_string(number) + ": " + text;
    WriteLog(game.log, error, LogException);
    return false;
}

}  // namespace

bool StartGame(Game& game, std::string& error) {
    // A fixed random source keeps its seed. Otherwise the wall-clock seconds are mixed with the
    // platform clock by XOR.
    if (!game.sim.random.Fixed()) game.sim.random.Seed(static_cast<uint32_t>(std::time(nullptr)) ^ game.platform.Now());
    game.log.path = game.dir / "log.txt";
    StartLog(game.log);
    WriteLog(game.log, "Инициализация данных. Первичные настройки запуска.", LogNormal);
    game.display.FirstMainMenu = true;
    game.options.DebugMode = true;

    HandleResize(game);

    Display& d = game.display;
    // Only one background is held, so the picked index is always 0.
    d.Backgrounds.assign(1, Surface{});
    // The chain stops at the first picture that fails, so error holds that picture's message.
    if (!LoadPicture(game, "images/Ironfield_Logo.bmp", d.Logo[0], error) ||
        !LoadPicture(game, "images/Ironfield_Logo_mask.bmp", d.Logo_mask[0], error) ||
        !LoadPicture(game, "images/Ironfield_Logo_text.bmp", d.Logo[1], error) ||
        !LoadPicture(game, "images/Ironfield_Logo_text_mask.bmp", d.Logo_mask[1], error) ||
        !LoadPicture(game, "images/Ironfield_bg_1.jpg", d.Backgrounds[0], error)) {
        return false;
    }

    std::string soundProblem = game.platform.SoundProblem();
    // Missing sound is logged but does not stop the start.
    if (!soundProblem.empty()) WriteLog(game.log, "Звук недоступен: " + soundProblem, LogNormal);

    game.options.Use_SmoothGraphics = true;
    game.options.Use_Sound = true;
    game.options.AutoScrollOnMove = false;

    StartPacing(game.pacing, static_cast<int32_t>(game.platform.Now()));
    game.ScreenState = ScreenLoading;

    game.sim.map.MapWidth = 100;
    game.sim.map.MapHeight = 100;

    // Read only after the defaults above have been set.
    LoadOptions(game.options, game.log, game.PathOf("options.set"));
    return true;
}

int RunGame(Game& game) {
    std::string error;
    if (!StartGame(game, error)) {
        std::fprintf(stderr, "ironfield: %s\n", error.c_str());
        return 1;
    }
    RunScreens(game);
    return 0;
}

}  // namespace ironfield
