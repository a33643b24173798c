#pragma once
// The real platform: an SDL window showing the back buffer stretched to its size,
// the keyboard and mouse as the game's virtual-key codes and buttons, the
// millisecond clock and SDL_mixer sound.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/font_cache.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/sound_mixer.h"

namespace ironfield {

class SdlPlatform : public Platform {
public:
    // Opens the window; null with the reason in `error` when there is no display.
    static std::unique_ptr<SdlPlatform> Open(std::string& error);
    ~SdlPlatform() override;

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
    std::string SoundProblem() const override;

    // Script events follow SDL's own in every pump.
    void AttachScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }

private:
    SdlPlatform() = default;
    bool Start(std::string& error);
    bool EnsureTexture(int width, int height);
    // The next event from SDL, then from the script.
    bool NextEvent(PlatformEvent& event);
    // Whether the event is one of the fullscreen keys (which it then handles) rather
    // than something for the game.
    bool FullscreenKey(const PlatformEvent& event);

    FontCache fonts_;
    bool videoStarted_ = false;
    bool needsRedraw_ = true;  // the window was uncovered or resized since the last drawing
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    bool fullscreen_ = false;
    bool altHeld_ = false;
    bool f11Held_ = false, enterTaken_ = false;  // keys down that switched the screen
    std::unique_ptr<SoundMixer> sound_;
    std::unique_ptr<ScriptRunner> script_;
};

}  // namespace ironfield
