/*
 * Drives the current screen's controls from the mouse. HoverStep, PressHandler and ReleaseHandler
 * walk controls 1 to the last, skipping the unused element 0. They move each control between idle,
 * hovered, pressed, selected and activated, and the drawing code reads these states. The screen
 * table row may take a press or release first, and it supplies the actions, the toggles and the
 * handler for a release that hits nothing. Work happens only on release: a screen switch, field
 * focus, or a screen action.
 */
#include "shell/menu_handlers.h"

#include "shell/game.h"
#include "shell/notice_panel.h"
#include "shell/screen_table.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

bool MouseInside(const Game& game, const MenuControl& c) {
    return PointInRect(c.Left, c.Top, c.Width, c.Height, float(game.input.MouseX), float(game.input.MouseY));
}

// The screen's row is looked up at each use: a released button may have switched the
// screen in the middle of the pass.
bool IsToggle(const Game& game, const MenuControl& c) {
    const ScreenRow* row = CurrentRow(game);
    return row && row->toggles && c.Kind == KindAction;
}

// A list that holds only element 0 gives 0, and every handler then returns at once.
int LastControl(const Game& game) { return static_cast<int>(game.menu.MenuControls.size()) - 1; }

void Play(Game& game, const std::string& sound) {
    // The sound path is resolved under the game folder; nothing plays while Use_Sound is off.
    if (game.options.Use_Sound) game.platform.PlaySound(game.PathOf(sound));
}

}  // namespace

void HoverStep(Game& game) {
    const int n = LastControl(game);
    if (n <= 0) return;
    Menu& menu = game.menu;
    menu.ControlHovered = false;
    for (int i = 1; i <= n; ++i) {
        MenuControl& c = menu.MenuControls[size_t(i)];
        // Selected controls (a focused field, a toggle that is on) keep their state wherever the
        // mouse is.
        if (c.State == StateSelected) continue;
        if (MouseInside(game, c) && c.Enabled) {
            menu.ControlHovered = true;
            // The tock plays only on entering from idle; a pressed control the mouse stays on
            // turns hovered without a sound.
            if (c.State == StateIdle) Play(game, game.sounds.Tock);
            c.State = StateHovered;
        } else {
            c.State = StateIdle;
        }
    }
}

void PressHandler(Game& game) {
    const ScreenRow* row = CurrentRow(game);
    // A row's press handler that returns true takes the whole press; the controls see nothing.
    if (row && row->press && row->press(game)) return;
    const int n = LastControl(game);
    // While the notice is open, presses change no control.
    if (game.notice.NoticeOpen || n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        MenuControl& c = game.menu.MenuControls[size_t(i)];
        if (c.State == StateSelected) continue;
        // Every unselected control is reset first, so only the one under the mouse ends up
        // pressed.
        c.State = StateIdle;
        if (MouseInside(game, c) && c.Enabled) {
            Play(game, game.sounds.Tick);
            c.State = StatePressed;
        }
    }
}

void ReleaseHandler(Game& game) {
    const ScreenRow* row = CurrentRow(game);
    if (row && row->release && row->release(game)) return;
    if (game.notice.NoticeOpen) {
        // The notice takes the release alone; no control acts and no release-on-nothing handler
        // runs.
        NoticeReleaseCheck(game);
        return;
    }
    const int n = LastControl(game);
    if (n <= 0) return;
    Menu& menu = game.menu;
    menu.ControlReleased = false;
    for (int i = 1; i <= n; ++i) {
        // Actions may rebuild the list (the editor's), so the control is looked up afresh.
        if (i >= static_cast<int>(menu.MenuControls.size())) break;
        MenuControl& c = menu.MenuControls[size_t(i)];
        // The hit is tested before the state is reset, against the control's rectangle and enabled
        // flag.
        const bool hit = MouseInside(game, c) && c.Enabled;
        if (c.State == StateSelected) {
            // A toggle that is on still takes clicks, to be turned off.
            if (!(hit && IsToggle(game, c))) continue;
        } else {
            // An unselected control goes idle whether or not it was hit; the hit then sets its new
            // state.
            c.State = StateIdle;
        }
        if (!hit) continue;
        // Set before the action runs, so a hit stops the release-on-nothing handler even when the
        // action switches the screen. A hit label counts too, although it does nothing.
        menu.ControlReleased = true;
        switch (c.Kind) {
            case KindPlainButton:
                game.ScreenState = c.TargetState;
                // An activated control gets no colours in the drawing code, so it is left out of
                // the frame it is drawn in.
                c.State = StateActivated;
                break;
            case KindTextField:
                c.State = StateSelected;
                menu.FocusedField = static_cast<int16_t>(i);
                // Returning ends the pass at once: later controls are not reset and the
                // release-on-nothing handler does not run.
                return;
            case KindAction:
            case KindImage:
                ScreenAction(game, i);
                break;
            default:
                break;
        }
    }
    if (menu.ControlReleased) return;
    // The row is looked up again because an action may have switched the screen.
    row = CurrentRow(game);
    if (row && row->releaseOnNothing) row->releaseOnNothing(game);
}

void ScreenAction(Game& game, int index) {
    const ScreenRow* row = CurrentRow(game);
    // A screen whose row has no action ignores action buttons.
    if (row && row->action) row->action(game, index);
}

}  // namespace ironfield
