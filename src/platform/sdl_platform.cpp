#include "platform/sdl_platform.h"

#include <cstring>

#include "base/key_codes.h"
#include "platform/back_buffer.h"
#include "platform/image_files.h"
#include "platform/key_map.h"
#include "platform/window_fit.h"

namespace ironfield {

namespace {

int GameButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

// One SDL event as the game sees it; false for events the game has no use for.
bool Translate(const SDL_Event& e, PlatformEvent& event) {
    event = PlatformEvent{};
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.key = VirtualKeyFromScancode(e.key.keysym.scancode);
            if (event.key == 0) return false;
            event.type = e.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
            event.shift = e.type == SDL_KEYDOWN && (e.key.keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT)) != 0;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.button = GameButton(e.button.button);
            if (event.button == 0) return false;
            event.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Type::MouseDown : PlatformEvent::Type::MouseUp;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: event.type = PlatformEvent::Type::Resize; return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: event.type = PlatformEvent::Type::FocusLost; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: event.type = PlatformEvent::Type::FocusGained; return true;
                default: return false;
            }
        case SDL_QUIT:  // the last window closed, or the process was asked to stop
            event.type = PlatformEvent::Type::Close;
            return true;
        default:
            return false;
    }
}

// SDL falls back to drivers without any screen when no display is reachable; a
// window there would be invisible, so they count only when asked for by name
// (SDL_VIDEODRIVER=dummy is how unattended runs use the real window code).
bool VisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && std::strstr(asked, driver) != nullptr;
}

// True when the renderer is OpenGL rasterised by the processor (a machine or virtual
// display without a graphics card). Each scaled copy then keeps several threads busy,
// and SDL's own software renderer presents the same frame for a fraction of the time.
bool EmulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strstr(info.name, "opengl") == nullptr) return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, software)) return true;
    return false;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(std::string& error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (!platform->Start(error)) return nullptr;
    return platform;
}

bool SdlPlatform::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the game window on: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    if (!VisibleDriver()) {
        error = std::string("no display to open the game window on (SDL found only its \"") +
                SDL_GetCurrentVideoDriver() + "\" video driver; is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }
    SDL_Rect usable{0, 0, kBackBufferWidth, kBackBufferHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = SDL_Rect{0, 0, mode.w, mode.h};
    }
    int width = 0, height = 0;
    FitWindowSize(usable.w, usable.h, width, height);
    window_ = SDL_CreateWindow("Ironfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("the game window could not be opened: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // A renderer the user asked for by name stays, whatever it costs.
    if (renderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && EmulatedOpenGl(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        // Without this the software renderer's window surface is itself uploaded through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("the game window cannot be drawn on: ") + SDL_GetError();
        return false;
    }
    // The back buffer is mostly shrunk onto the window: filtering keeps thin lines and
    // text legible where the graphics card does it for free; the software renderer
    // copies nearest pixels to keep presenting cheap.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    scaleMode_ = software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (!EnsureTexture(kBackBufferWidth, kBackBufferHeight)) {
        error = std::string("the game window cannot be drawn on: ") + SDL_GetError();
        return false;
    }
    // Typed text comes from key codes, not from the input method.
    SDL_StopTextInput();
    sound_ = std::make_unique<SoundMixer>();
    return true;
}

SdlPlatform::~SdlPlatform() {
    sound_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlPlatform::EnsureTexture(int width, int height) {
    if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_) SDL_SetTextureScaleMode(texture_, scaleMode_);
    textureWidth_ = texture_ ? width : 0;
    textureHeight_ = texture_ ? height : 0;
    return texture_ != nullptr;
}

uint32_t SdlPlatform::Now() { return SDL_GetTicks(); }

bool SdlPlatform::NextEvent(PlatformEvent& event) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            needsRedraw_ = true;
        }
        if (Translate(e, event)) return true;
    }
    return script_ && script_->NextEvent(event);
}

bool SdlPlatform::FullscreenKey(const PlatformEvent& event) {
    const bool down = event.type == PlatformEvent::Type::KeyDown;
    if (!down && event.type != PlatformEvent::Type::KeyUp) return false;
    if (event.key == KeyAlt) altHeld_ = down;
    bool switches = false;
    if (event.key == KeyF11) {
        // A held key repeats its key downs: only the first one switches.
        switches = down && !f11Held_;
        f11Held_ = down;
    } else if (event.key == KeyEnter && (enterTaken_ || (down && altHeld_))) {
        switches = down && !enterTaken_;
        enterTaken_ = down;
    } else {
        return false;
    }
    if (switches) {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        needsRedraw_ = true;
    }
    return true;
}

bool SdlPlatform::PollEvent(PlatformEvent& event) {
    while (NextEvent(event)) {
        if (!FullscreenKey(event)) return true;
        if (event.type == PlatformEvent::Type::KeyDown) {
            // The picture's place in the window has changed even when its size has not.
            event = PlatformEvent{};
            event.type = PlatformEvent::Type::Resize;
            return true;
        }
    }
    return false;
}

void SdlPlatform::WaitUntil(uint32_t due) {
    for (;;) {
        if (script_ && script_->Ready()) return;
        const int32_t left = int32_t(due - SDL_GetTicks());
        if (left <= 0) return;
        // Sleeps in the event queue; the event stays there for the next pump.
        if (SDL_WaitEventTimeout(nullptr, left)) return;
    }
}

void SdlPlatform::PictureArea(int& left, int& top, int& width, int& height) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const PictureRect area = FitPicture(windowWidth, windowHeight, fullscreen_);
    left = area.left;
    top = area.top;
    width = area.width;
    height = area.height;
}

void SdlPlatform::CursorPosition(int& x, int& y) {
    if (script_) {
        int left = 0, top = 0, width = 0, height = 0;
        PictureArea(left, top, width, height);
        if (script_->CursorInWindow(PictureRect{left, top, width, height}, x, y)) return;
    }
    SDL_GetMouseState(&x, &y);
}

void SdlPlatform::Present(const Surface& shown, const Surface& backBuffer, bool shownChanged) {
    // An unchanged picture on an undisturbed window is already on screen: an idle menu
    // then costs no upload and no redraw.
    if ((shownChanged || needsRedraw_) && !shown.Empty() && EnsureTexture(shown.width, shown.height)) {
        needsRedraw_ = false;
        SDL_UpdateTexture(texture_, nullptr, shown.pixels.data(), shown.width * int(sizeof(uint32_t)));
        // The renderer's pixels may outnumber the window's (a high-density screen): the
        // picture's area is worked out in them the same way as for the mouse.
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        const PictureRect area = FitPicture(outputWidth, outputHeight, fullscreen_);
        const SDL_Rect target{area.left, area.top, area.width, area.height};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
    }
    if (script_) script_->FramePresented(backBuffer);
}

bool SdlPlatform::NextStateRequest(std::string& file) { return script_ && script_->NextStateRequest(file); }

bool SdlPlatform::LoadImage(const std::string& path, Surface& out, int& errorNumber, std::string& errorText) {
    return LoadImageFile(path, out, errorNumber, errorText);
}

bool SdlPlatform::SavePng(const Surface& picture, const std::string& path) { return SavePngFile(picture, path); }

void SdlPlatform::PlaySound(const std::string& path) { sound_->Play(path); }

bool SdlPlatform::RenderText(const FontRequest& font, std::string_view utf8, AlphaMask& out) {
    return fonts_.Render(font, utf8, out);
}

std::string SdlPlatform::SoundProblem() const { return sound_->Problem(); }

}  // namespace ironfield
