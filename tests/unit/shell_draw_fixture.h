#pragma once
// A fresh headless game whose back buffer is cleared to a colour no drawing uses,
// so a pixel left alone is easy to tell from a painted one.
#include <gtest/gtest.h>

#include "base/color.h"
#include "platform/headless_platform.h"
#include "shell/game.h"

namespace ironfield {

class ShellDrawTest : public testing::Test {
protected:
    static constexpr Color kUntouched = Rgb(1, 2, 3);

    ShellDrawTest() { Clear(); }

    void Clear() {
        Surface& b = game.display.BackBuffer;
        std::fill(b.pixels.begin(), b.pixels.end(), ToPixel(kUntouched));
    }
    Surface& Back() { return game.display.BackBuffer; }
    Color Pixel(int x, int y) const { return FromPixel(game.display.BackBuffer.At(x, y)); }

    // True when some pixel of the rectangle differs from the cleared colour.
    bool Painted(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (Pixel(x, y) != kUntouched) return true;
        return false;
    }

    // True when some pixel of the rectangle has exactly that colour.
    bool Contains(int x1, int y1, int x2, int y2, Color color) const {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (Pixel(x, y) == color) return true;
        return false;
    }

    HeadlessPlatform platform;
    Game game{platform};
};

}  // namespace ironfield
