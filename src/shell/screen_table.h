#pragma once
// Every screen is one row of a table: how it is built, what each of its frames
// updates and draws, what Escape does on it, what leaving it does, how the mouse acts
// beyond the shared handlers of the controls, and which screens it leads to. One loop
// (screen_loop.h) runs every row, and the window's events find what the current screen
// does with a key or the mouse in its row.
#include <cstdint>

namespace ironfield {

struct Game;

struct ScreenRow {
    int32_t screen = -1;    // the ScreenState the screen runs while
    uint32_t leadsTo = 0;   // the states it hands over to, as bits (ScreensBits); any other falls back to the main menu

    // Entering: the controls, the background and whatever the screen starts from.
    void (*build)(Game&) = nullptr;
    // Each frame after WaitFrame: the mouse, the keys and the screen's own rules, in the
    // screen's order. A screen without an update step has no frames of its own.
    void (*update)(Game&) = nullptr;
    // Each frame after the update: the screen's picture in the back buffer.
    void (*draw)(Game&) = nullptr;
    // After the last frame, whatever ended the screen: a control, a key, the rules or the
    // closed window (which sets ScreenExit on every screen).
    void (*leave)(Game&) = nullptr;

    // Escape, unless a text field takes the keys; without it Escape does nothing.
    void (*escape)(Game&) = nullptr;

    // The mouse on the screen, beyond what every screen's controls do.
    void (*action)(Game&, int control) = nullptr;  // an action button, toggle or picture button released
    bool (*press)(Game&) = nullptr;                // first on a press; true: the press goes no further
    bool (*release)(Game&) = nullptr;              // first on a release; true: the release goes no further
    void (*releaseOnNothing)(Game&) = nullptr;     // a release that hit no control
    bool toggles = false;  // its action buttons are toggles: one that is on still takes a click, to go off

    bool pauses = false;        // the Pause key and a lost window focus pause it
    bool debugConsole = false;  // the debug console is drawn over its picture
};

template <class... States>
constexpr uint32_t ScreensBits(States... states) {
    return ((1u << uint32_t(states)) | ... | 0u);
}

// The row of the screen that runs while ScreenState is `state`: on the battle screen,
// the replay's row while the game holds a recording to play. Null for a state that has
// no row (the exit, or a number no screen has).
const ScreenRow* RowOf(const Game& game, int32_t state);

// The row of the current ScreenState, as the window's events and the frame's steps
// find it; null when the state has none.
const ScreenRow* CurrentRow(const Game& game);

// The screen that follows `leaving` for the new state, or -1 when its row does not
// lead there.
int32_t NextScreen(int32_t leaving, int32_t state);

}  // namespace ironfield
