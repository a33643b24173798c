#pragma once
// Runs the real game binary headless, driven by a script, in a game folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/color.h"
#include "platform/headless_platform.h"

namespace ironfield {

class GameRun : public testing::Test {
protected:
    GameRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironfield-e2e-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        const std::filesystem::path build = IRONFIELD_BUILD_DIR;
        for (const char* folder : {"images", "sounds"}) {
            std::filesystem::copy(build / folder, dir / folder, std::filesystem::copy_options::recursive);
        }
        std::filesystem::create_directories(dir / "maps");
    }
    ~GameRun() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs the game with the script, with `environment` ("NAME=value ...") and further
    // command-line `arguments` added; returns its exit status. A game that hangs is
    // stopped and fails the test.
    int Run(const std::string& script, const std::string& environment = "", const std::string& arguments = "") {
        Write(dir / "script.txt", script);
        // Shots with relative names land in the game folder.
        std::string command = "cd '" + dir.string() + "' && " + environment + " timeout 300 " +
                              std::string(IRONFIELD_BINARY) + " --headless " + arguments + " --dir '" + dir.string() +
                              "' --script '" +
                              (dir / "script.txt").string() + "' > '" + (dir / "stdout.txt").string() + "' 2> '" +
                              (dir / "stderr.txt").string() + "'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A shot written by the script, as colours.
    Surface Shot(const std::string& name) {
        Surface s;
        int number = 0;
        std::string text;
        EXPECT_TRUE(platform.LoadImage((dir / name).string(), s, number, text)) << name << ": " << text;
        return s;
    }
    static Color At(const Surface& s, int x, int y) {
        if (x < 0 || y < 0 || x >= s.width || y >= s.height) return Rgb(255, 0, 255);
        return FromPixel(s.At(x, y));
    }

    std::filesystem::path dir;
    HeadlessPlatform platform;  // only for reading pictures
};

// The bytes of an n x n map file: a wall border round cells of kind `inside` (grass
// unless said otherwise).
inline std::string WalledMap(int n, uint8_t inside = 4) {
    std::string bytes(size_t(n * n), char(1));
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x) bytes[size_t(y * n + x)] = char(inside);
    return bytes;
}

// The route-point file of a map without bots: the blank record alone. A map without
// the file opens a notice that its route points could not be loaded.
inline std::string NoRoutePoints() { return std::string(26, '\0'); }

// Frames the loading screen needs before the main menu is up.
inline constexpr const char* kPastLoading = "wait 70\n";

// Main menu "Одиночная игра", the tank screen's "В бой!" (kv-1 is shown first), the
// map screen's "В бой!".
inline constexpr const char* kIntoBattle = "click 600 370\nwait 3\nclick 600 820\nwait 3\nclick 700 720\nwait 3\n";

}  // namespace ironfield
