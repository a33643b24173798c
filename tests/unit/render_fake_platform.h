#pragma once
// A platform whose text is a fixed block of coverage, so that where a print
// lands is known to the pixel, and which records what it was asked to render.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace ironfield {

class FakeTextPlatform : public Platform {
public:
    FakeTextPlatform(int w = 3, int h = 2, uint8_t coverage = 255) {
        box.width = w;
        box.height = h;
        box.alpha.assign(size_t(w) * size_t(h), coverage);
    }

    uint32_t Now() override { return 0; }
    bool PollEvent(PlatformEvent&) override { return false; }
    void WaitUntil(uint32_t) override {}
    void WindowSize(int& w, int& h) override { w = 1440, h = 900; }
    void CursorPosition(int& x, int& y) override { x = y = 0; }
    void Present(const Surface&, const Surface&) override {}
    bool LoadImage(const std::string&, Surface&, int&, std::string&) override { return false; }
    bool SavePng(const Surface&, const std::string&) override { return false; }
    void PlaySound(const std::string&) override {}
    std::string SoundProblem() const override { return {}; }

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
