#pragma once
// The one door between the game and the machine. Everything the game needs from
// the operating system (clock, window events, showing a frame, pictures, fonts,
// sounds) goes through this interface; the real implementation uses SDL, the
// headless one runs on a virtual clock with no window and no sound device.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace ironfield {

struct PlatformEvent {
    // FocusLost also stands for the window being minimised. Resize also comes when the
    // window switches to or from fullscreen (F11, Alt+Enter), which the platform does
    // itself: those keys never reach the game.
    enum class Type { KeyDown, KeyUp, MouseDown, MouseUp, Resize, FocusLost, FocusGained, Close };
    Type type = Type::Close;
    int key = 0;         // virtual-key code (A = 65, left arrow = 37, Ctrl = 17, ...)
    bool shift = false;  // Shift, Ctrl or Alt held at a key down
    int button = 0;      // 1 left, 2 right, 4 middle
};

struct FontRequest {
    std::string name;  // "Courier New", "Fixedsys", "Console"
    int points = 12;   // at 96 dpi
    bool bold = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds; wraps like a 32-bit timer, so compare with signed differences.
    virtual uint32_t Now() = 0;

    // Next pending window event, without blocking; false when there is none.
    virtual bool PollEvent(PlatformEvent& event) = 0;

    // Sleeps until the clock reaches `due` or an event arrives, whichever is first.
    // The headless platform moves its virtual clock straight to `due`.
    virtual void WaitUntil(uint32_t due) = 0;

    // Where the picture shows in the window, in window pixels: the whole inner area of
    // a window (headless: 1440 x 900), or in fullscreen the centred area of the
    // picture's proportions between black bars.
    virtual void PictureArea(int& left, int& top, int& width, int& height) = 0;

    // The cursor in window pixels, relative to the window's inner top-left corner.
    virtual void CursorPosition(int& x, int& y) = 0;

    // Shows `shown` (1440 x 900) stretched over the picture's area of the window. `backBuffer` is what the
    // frame drew, for scripted shots taken after presentation. When `shownChanged` is
    // false the picture is the one presented last time, and the window need not be
    // redrawn unless it was uncovered or resized meanwhile.
    virtual void Present(const Surface& shown, const Surface& backBuffer, bool shownChanged) = 0;

    // A state file that a script asked for of the frame just presented; the game asks
    // after each Present until this is false, and writes its state there as JSON.
    virtual bool NextStateRequest(std::string& file) = 0;

    // Reads a BMP, JPEG or PNG file; on failure returns false with errno-style details.
    virtual bool LoadImage(const std::string& path, Surface& out, int& errorNumber, std::string& errorText) = 0;

    // Writes a PNG file.
    virtual bool SavePng(const Surface& picture, const std::string& path) = 0;

    // Plays a WAV file asynchronously; loaded once per file and cached.
    virtual void PlaySound(const std::string& path) = 0;

    // Rasterises a UTF-8 string in the named font; false when no font could be found.
    virtual bool RenderText(const FontRequest& font, std::string_view utf8, AlphaMask& out) = 0;

    // Why there is no sound (no device, mixer failed), or empty when sound works.
    // The game logs it once and runs silently.
    virtual std::string SoundProblem() const = 0;
};

struct PlatformOptions {
    bool headless = false;
    std::string scriptPath;  // empty: no script
};

// Opens the window (or the headless stand-in). Returns null with a message in
// `error` when no display can be opened.
std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options, std::string& error);

}  // namespace ironfield
