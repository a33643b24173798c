// The command line, then the game.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "replay/recording_file.h"
#include "replay/replay_check.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "shell/timedemo.h"

namespace {

void PrintHelp() {
    std::puts(
        "Использование: ironfield [--dir ПАПКА] [--headless] [--script ФАЙЛ] [--seed N]\n"
        "                         [--replay ФАЙЛ | --timedemo ФАЙЛ] [--help]\n"
        "  --dir ПАПКА     папка игры (images/, sounds/, maps/, options.set, log.txt);\n"
        "                  по умолчанию папка исполняемого файла\n"
        "  --headless      без окна и звука, на виртуальных часах\n"
        "  --script ФАЙЛ   ввод из файла сценария\n"
        "  --seed N        начальное число генератора случайных чисел: прогон повторяется в точности\n"
        "  --replay ФАЙЛ   показать запись боя (replays/last.irr); с --headless проиграть ее без\n"
        "                  окна и проверить, что бой кончился так же, как был сыгран\n"
        "  --timedemo ФАЙЛ проиграть запись боя с рисованием как можно быстрее и вывести\n"
        "                  число кадров в секунду и время кадра\n"
        "  --help          эта справка");
}

// /proc/self/exe names the running program even when it was started through a symlink or found on
// PATH. When it cannot be read, argv[0] is made absolute against the current folder; if that fails
// too, the path is empty and the folder check below refuses it.
std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    // Numbers on screen use the player's decimal separator.
    std::setlocale(LC_ALL, "");

    ironfield::PlatformOptions options;
    bool seeded = false;
    uint32_t seed = 0;
    std::filesystem::path dir = ExecutableFolder(argv[0]);
    std::string replayPath;
    bool timedemo = false;
    // Options are read left to right, so a later --dir, --script or --seed replaces an earlier
    // one. --replay and --timedemo share replayPath, so the last of them picks the file, while
    // timedemo stays true once --timedemo has been seen.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            PrintHelp();
            return 0;
        } else if (std::strcmp(arg, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(arg, "--dir") == 0 && i + 1 < argc) {
            dir = argv[++i];
        } else if (std::strcmp(arg, "--script") == 0 && i + 1 < argc) {
            options.scriptPath = argv[++i];
        } else if (std::strcmp(arg, "--replay") == 0 && i + 1 < argc) {
            replayPath = argv[++i];
        } else if (std::strcmp(arg, "--timedemo") == 0 && i + 1 < argc) {
            replayPath = argv[++i];
            timedemo = true;
        } else if (std::strcmp(arg, "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            errno = 0;
            // strtoull skips leading blanks, accepts a minus sign and negates the result, so "-1"
            // would pass the range test; this is why the first character is checked apart.
            const unsigned long long value = std::strtoull(argv[++i], &end, 10);
            // errno catches overflow, `end == argv[i]` catches an empty value or one with no
            // digits, and `*end` catches trailing text: "12x" stops at 'x' and is refused.
            if (errno != 0 || end == argv[i] || *end != '\0' || value > 0xFFFFFFFFull || argv[i][0] == '-') {
                std::fprintf(stderr, "ironfield: --seed ждет целое число от 0 до 4294967295, а не %s\n", argv[i]);
                return 2;
            }
            seeded = true;
            seed = static_cast<uint32_t>(value);
        } else {
            std::fprintf(stderr, "ironfield: неизвестный параметр %s (см. --help)\n", arg);
            return 2;
        }
    }
    std::error_code ec;
    // A usage mistake exits with 2; a missing folder, a bad recording or a platform that cannot
    // start exits with 1.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "ironfield: папка игры не найдена: %s\n", dir.c_str());
        return 1;
    }

    std::optional<ironfield::Recording> recording;
    if (!replayPath.empty()) {
        std::string problem;
        // The recording is read before the platform is created, so a bad file fails before any
        // window opens. A headless replay without --timedemo stops here: its exit code is
        // CheckRecording's result, and no platform is made.
        recording.emplace();
        if (!ironfield::ReadRecordingFile(replayPath, *recording, problem)) {
            std::fprintf(stderr, "ironfield: %s\n", problem.c_str());
            return 1;
        }
        if (options.headless && !timedemo) return ironfield::CheckRecording(*recording, "ironfield", stdout, stderr);
    }

    std::string error;
    std::unique_ptr<ironfield::Platform> platform = ironfield::CreatePlatform(options, error);
    if (!platform) {
        std::fprintf(stderr, "ironfield: %s\n", error.c_str());
        return 1;
    }
    auto game = std::make_unique<ironfield::Game>(*platform);
    // The folder is made absolute once here, so the game's paths do not depend on the working
    // folder.
    game->dir = std::filesystem::absolute(dir);
    // The seed is fixed after the Game exists and before StartGame or RunGame runs it.
    if (seeded) game->sim.random.FixSeed(seed);
    // A timedemo starts the game itself and hands RunTimedemo the loaded recording, with a flag
    // telling whether a window is open.
    if (timedemo) {
        if (!ironfield::StartGame(*game, error)) {
            std::fprintf(stderr, "ironfield: %s\n", error.c_str());
            return 1;
        }
        return ironfield::RunTimedemo(*game, *recording, !options.headless, stdout);
    }
    // Outside a timedemo the recording, empty when no --replay was given, goes to the game, and
    // RunGame's result is the exit code.
    game->replay = std::move(recording);
    return ironfield::RunGame(*game);
}
