#include "shell/input.h"

#include "base/numeric.h"
#include "base/text.h"
#include "shell/game.h"
#include "shell/key_queue.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"

namespace ironfield {

namespace {

// Letters, digits and space type what their keys show; the other codes from 32 up
// stand for unrelated characters (37, the left arrow, would type "%"), so they are not typed.
bool TypableKey(int code) {
    return code == 32 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

}  // namespace

void UpdateMouse(Game& game) {
    int x = 0, y = 0;
    game.platform.CursorPosition(x, y);
    // The cursor is window-relative, so the window's own offset is zero here; in
    // fullscreen the picture starts after the bar, and a cursor on a bar lies outside it.
    const Display& d = game.display;
    game.input.MouseX = RoundHalfEven(double(x - d.PictureLeft) / double(d.ScaleX));
    game.input.MouseY = RoundHalfEven(double(y - d.PictureTop) / double(d.ScaleY));
}

void PumpEvents(Game& game) {
    PlatformEvent e;
    while (game.platform.PollEvent(e)) {
        switch (e.type) {
            case PlatformEvent::Type::KeyDown:
                // A held Pause key repeats its key downs; only the first one acts.
                if (e.key == kKeyPause && !KeyHeld(game.input, kKeyPause)) PauseKey(game);
                KeyArrived(game.input, e.key, true, e.shift);
                break;
            case PlatformEvent::Type::KeyUp:
                KeyArrived(game.input, e.key, false, false);
                break;
            case PlatformEvent::Type::MouseDown:
                UpdateMouse(game);
                game.input.MouseButton = static_cast<int16_t>(e.button);
                PressHandler(game);
                break;
            case PlatformEvent::Type::MouseUp:
                UpdateMouse(game);
                game.input.MouseButton = 0;
                ReleaseHandler(game);
                break;
            case PlatformEvent::Type::Resize:
                HandleResize(game);
                break;
            case PlatformEvent::Type::FocusLost:
                WindowFocusLost(game);
                break;
            case PlatformEvent::Type::FocusGained:
                WindowFocusGained(game);
                break;
            case PlatformEvent::Type::Close:
                game.ScreenState = ScreenExit;
                break;
        }
    }
}

bool MenuKeyboard(Game& game) {
    auto& keys = game.input.KeyStates;
    Menu& menu = game.menu;
    if (menu.FocusedField != 0 && size_t(menu.FocusedField) < menu.MenuControls.size()) {
        MenuControl& field = menu.MenuControls[size_t(menu.FocusedField)];
        for (int code = 32; code <= 255; ++code) {
            if (code == 46 || !keys[size_t(code)]) continue;
            if (TypableKey(code)) {
                uint8_t c = static_cast<uint8_t>(code);
                if (!game.input.ShiftDown) c = Cp1251Lower(c);
                AppendCodePoint(field.Text, Cp1251ToCodePoint(c));
            }
            keys[size_t(code)] = false;
        }
        if (!field.Text.empty() && (keys[46] || keys[8])) {
            PopLastChar(field.Text);
            keys[46] = keys[8] = false;
        }
        if (keys[27] || keys[13]) {
            field.State = StateIdle;
            menu.FocusedField = 0;
            keys[27] = keys[13] = false;
        }
        return true;
    }
    if (keys[27]) {
        switch (game.ScreenState) {
            case ScreenMainMenu: game.ScreenState = ScreenExit; break;
            case ScreenEditor: EndTestBattle(game); break;
            case ScreenNetwork:
            case ScreenBattle:
            case ScreenOptions:
            case ScreenAuthors: game.ScreenState = ScreenMainMenu; break;
            default: break;
        }
        keys[27] = false;
    }
    return false;
}

}  // namespace ironfield
