#pragma once
// The generated pictures, sounds and maps live in the build folder named by
// IRONFIELD_ASSETS; the asset tests skip when it is not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless_platform.h"

namespace ironfield {

class AssetsTest : public testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("IRONFIELD_ASSETS");
        if (!root || !*root) GTEST_SKIP() << "IRONFIELD_ASSETS is not set";
        root_ = root;
    }

    std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

    // Loads a picture the way the game does; fails the test if it cannot.
    Surface Load(const std::string& relative) {
        Surface picture;
        int number = 0;
        std::string text;
        EXPECT_TRUE(platform_.LoadImage(Path(relative).string(), picture, number, text)) << relative << ": " << text;
        return picture;
    }

private:
    std::filesystem::path root_;
    HeadlessPlatform platform_;
};

}  // namespace ironfield
