/*
 * Implements Platform with no devices. Time is the `clock` field, which only WaitUntil moves.
 * Events come first from the `events` queue that tests fill, then from an attached script. The
 * cursor comes from the script when it places it in the window, otherwise from cursorX and
 * cursorY. Presented frames are counted and the picture kept, sounds are tallied by path, and text
 * is drawn through this platform's own FontCache.
 */
#include "platform/headless_platform.h"

#include "platform/font_cache.h"
#include "platform/image_files.h"
#include "platform/script.h"
#include "platform/window_fit.h"

namespace ironfield {

HeadlessPlatform::HeadlessPlatform() : fonts_(std::make_unique<FontCache>()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

uint32_t HeadlessPlatform::Now() { return clock; }

bool HeadlessPlatform::PollEvent(PlatformEvent& event) {
    if (!events.empty()) {
        event = events.front();
        events.pop_front();
        return true;
    }
    // The queue drains completely before any script event is read, so events a test pushes run
    // ahead of the script's.
    return script_ && script_->NextEvent(event);
}

void HeadlessPlatform::WaitUntil(uint32_t due) {
    // The clock wraps like a 32-bit timer: only a due time ahead of it moves it.
    if (int32_t(due - clock) > 0) clock = due;
}

void HeadlessPlatform::PictureArea(int& left, int& top, int& width, int& height) {
    const PictureRect area = FitPicture(windowWidth, windowHeight, fullscreen);
    left = area.left;
    top = area.top;
    width = area.width;
    height = area.height;
}

void HeadlessPlatform::CursorPosition(int& x, int& y) {
    if (script_ && script_->CursorInWindow(FitPicture(windowWidth, windowHeight, fullscreen), x, y)) return;
    x = cursorX;
    y = cursorY;
}

void HeadlessPlatform::Present(const Surface& shown, const Surface& backBuffer, bool shownChanged) {
    ++framesPresented;
    if (shownChanged) ++shownChanges;
    // The picture is copied only when it changed or when its size differs from the kept one, so an
    // unchanged frame of a new size is still kept.
    if (shownChanged || lastShown.pixels.size() != shown.pixels.size()) lastShown = shown;
    if (script_) script_->FramePresented(backBuffer);
}

bool HeadlessPlatform::NextStateRequest(std::string& file) { return script_ && script_->NextStateRequest(file); }

bool HeadlessPlatform::LoadImage(const std::string& path, Surface& out, int& errorNumber, std::string& errorText) {
    return LoadImageFile(path, out, errorNumber, errorText);
}

bool HeadlessPlatform::SavePng(const Surface& picture, const std::string& path) { return SavePngFile(picture, path); }

void HeadlessPlatform::PlaySound(const std::string& path) { ++soundsPlayed[path]; }

bool HeadlessPlatform::RenderText(const FontRequest& font, std::string_view utf8, AlphaMask& out) {
    return fonts_->Render(font, utf8, out);
}

void HeadlessPlatform::AttachScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }

}  // namespace ironfield
