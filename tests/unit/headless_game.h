/*
 * Supplies a throwaway folder per test, helpers that read and write files byte for byte, and a
 * fixture whose game keeps its folder and log in that folder.
 */
#pragma once
// A fresh game on the headless platform, in a temporary game folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/headless_platform.h"
#include "shell/game.h"

namespace ironfield {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironfield-XXXXXX").string();
        // mkdtemp fills in the Xs of the pattern in place and creates the folder.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error code keeps the destructor from throwing.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    // Creates any missing parent folders first.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class HeadlessGameTest : public testing::Test {
protected:
    HeadlessGameTest() {
        game.dir = folder.path();
        game.log.path = folder.path() / "log.txt";
    }

    TempFolder folder;
    HeadlessPlatform platform;
    Game game{platform};
};

}  // namespace ironfield
