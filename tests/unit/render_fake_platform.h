#pragma once
// A platform whose text is a fixed block of coverage, so that where a print
// lands is known to the pixel, and which records what it was asked to render.
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace ironfield {

class FakeTextPlatform : public HeadlessPlatform {
public:
    FakeTextPlatform(int w = 3, int h = 2, uint8_t coverage = 255) {
        box.width = w;
        box.height = h;
        box.alpha.assign(size_t(w) * size_t(h), coverage);
    }

    bool RenderText(const FontRequest& font, std::string_view utf8, AlphaMask& out) override {
        requests.push_back(font);
        texts.emplace_back(utf8);
        if (!fontsFound) return false;
        out = box;
        return true;
    }

    AlphaMask box;
    bool fontsFound = true;
    std::vector<FontRequest> requests;
    std::vector<std::string> texts;
};

}  // namespace ironfield
