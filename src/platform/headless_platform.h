#pragma once
// No window, no sound device, a virtual clock: runs cost no real waiting and repeat
// exactly. Tests drive it directly through its public fields; `--headless` runs
// feed it from a script.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace ironfield {

class FontCache;
class ScriptRunner;

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    uint32_t Now() override;
    bool PollEvent(PlatformEvent& event) override;
    void WaitUntil(uint32_t due) override;
    void PictureArea(int& left, int& top, int& width, int& height) override;
    void CursorPosition(int& x, int& y) override;
    void Present(const Surface& shown, const Surface& backBuffer, bool shownChanged) override;
    bool NextStateRequest(std::string& file) override;
    bool LoadImage(const std::string& path, Surface& out, int& errorNumber, std::string& errorText) override;
    bool SavePng(const Surface& picture, const std::string& path) override;
    void PlaySound(const std::string& path) override;
    bool RenderText(const FontRequest& font, std::string_view utf8, AlphaMask& out) override;
    std::string SoundProblem() const override { return {}; }

    // Feeds the events of a script (takes ownership).
    void AttachScript(std::unique_ptr<ScriptRunner> script);

    // Open to tests.
    uint32_t clock = 1000000;                // virtual milliseconds
    std::deque<PlatformEvent> events;        // delivered by PollEvent in order
    int cursorX = 0, cursorY = 0;            // window pixels (the window is 1440 x 900)
    int windowWidth = 1440, windowHeight = 900;
    bool fullscreen = false;                 // the picture keeps its proportions in the window
    // How often each sound was asked for: a few paths, however long the run.
    std::map<std::string, uint64_t> soundsPlayed;
    uint64_t framesPresented = 0;            // every frame, whether its picture changed or not
    uint64_t shownChanges = 0;               // frames that changed the window's picture
    Surface lastShown;                       // the last presented picture

private:
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<FontCache> fonts_;
};

}  // namespace ironfield
