/*
 * Turns window events into the input state and handles the menus' keyboard. PumpEvents drains the
 * platform's event queue, recording key states and Shift. It refreshes the mouse position before
 * calling the press and release handlers, and passes resize, focus and close on. MenuKeyboard runs
 * for the menus: with a field focused it types, deletes and ends editing and returns true;
 * otherwise Escape runs the current screen row's escape handler.
 */
#include "shell/input.h"

#include "base/key_codes.h"
#include "base/numeric.h"
#include "base/text.h"
#include "shell/game.h"
#include "shell/menu_handlers.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "shell/screen_table.h"

namespace ironfield {

namespace {

// Letters, digits and space type what their keys show; the other codes from 32 up
// stand for unrelated characters (37, the left arrow, would type "%"), so they are not typed.
bool TypableKey(int code) {
    return code == KeySpace || (code >= Key0 && code <= Key9) || (code >= KeyA && code <= KeyZ);
}

}  // namespace

void UpdateMouse(Game& game) {
    int x = 0, y = 0;
    game.platform.CursorPosition(x, y);
    // The cursor is window-relative, so the window's own offset is zero here.
    game.input.MouseX = RoundHalfEven(double(x) / double(game.display.ScaleX));
    game.input.MouseY = RoundHalfEven(double(y) / double(game.display.ScaleY));
}

void PumpEvents(Game& game) {
    PlatformEvent e;
    while (game.platform.PollEvent(e)) {
        switch (e.type) {
            case PlatformEvent::Type::KeyDown:
                // A held Pause key repeats its key downs; only the first one acts.
                if (e.key == KeyPause && !game.input.KeyStates[KeyPause]) PauseKey(game);
                // The modulo keeps any code inside the 256-entry array: a code of 300 lands on 44.
                game.input.KeyStates[static_cast<unsigned>(e.key) % 256] = true;
                game.input.ShiftDown = e.shift;
                break;
            case PlatformEvent::Type::KeyUp:
                game.input.KeyStates[static_cast<unsigned>(e.key) % 256] = false;
                break;
            case PlatformEvent::Type::MouseDown:
                UpdateMouse(game);
                // The button stays in MouseButton until the release sets it to 0; EditorPaintHeld
                // reads it while the button is held.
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
    // FocusedField 0 means no focus, since element 0 is never used; an index past the end of the
    // list is treated the same way.
    if (menu.FocusedField != 0 && size_t(menu.FocusedField) < menu.MenuControls.size()) {
        MenuControl& field = menu.MenuControls[size_t(menu.FocusedField)];
        // Every key down from space upward is cleared here, typed or not, so no other handler sees
        // it while a field has focus; Delete is left for the deleting step below.
        for (int code = KeySpace; code <= 255; ++code) {
            if (code == KeyDelete || !keys[size_t(code)]) continue;
            if (TypableKey(code)) {
                uint8_t c = static_cast<uint8_t>(code);
                // Without Shift the code is lowered through Cp1251Lower before it is turned into a
                // code point and appended.
                if (!game.input.ShiftDown) c = Cp1251Lower(c);
                AppendCodePoint(field.Text, Cp1251ToCodePoint(c));
            }
            keys[size_t(code)] = false;
        }
        // While Delete or Backspace is down, one character is removed per call; both keys are then
        // cleared, so holding one removes a single character per key down.
        if (!field.Text.empty() && (keys[KeyDelete] || keys[KeyBackspace])) {
            PopLastChar(field.Text);
            keys[KeyDelete] = keys[KeyBackspace] = false;
        }
        // The field goes back to idle, so HoverStep and the other handlers treat it like any other
        // control again.
        if (keys[KeyEscape] || keys[KeyEnter]) {
            field.State = StateIdle;
            menu.FocusedField = 0;
            keys[KeyEscape] = keys[KeyEnter] = false;
        }
        // This returns true even when no key was down, so a focused field blocks the caller's own
        // key handling for the whole frame.
        return true;
    }
    if (keys[KeyEscape]) {
        const ScreenRow* row = CurrentRow(game);
        // Escape is cleared even when the screen's row has no escape handler.
        if (row && row->escape) row->escape(game);
        keys[KeyEscape] = false;
    }
    return false;
}

}  // namespace ironfield
