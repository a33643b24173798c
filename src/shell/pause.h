#pragma once
// Pausing a battle. While the window has lost the focus (or is minimised), or after
// the Pause key, no tick runs and the game clock that the rules read stands still,
// so the countdowns and base capture wait too. The game sleeps meanwhile and shows
// "Пауза" over the last frame.
#include <cstdint>

namespace ironfield {

struct Game;

struct PauseState {
    bool ByKey = false;     // the Pause key was pressed
    bool ByWindow = false;  // the window lost the focus or was minimised
    uint32_t PausedAt = 0;     // platform clock when the pause began
    uint32_t PausedTotal = 0;  // platform milliseconds spent paused, left out of the game clock
};

inline bool IsPaused(const PauseState& pause) { return pause.ByKey || pause.ByWindow; }

// Milliseconds of the platform clock less the time spent paused; still while paused.
uint32_t GameClock(const Game& game);

// The Pause key on a screen that pauses (the battle): pauses, or ends any pause.
void PauseKey(Game& game);

// The window lost or regained the focus; only a screen that pauses does.
void WindowFocusLost(Game& game);
void WindowFocusGained(Game& game);

// Ends a pause at once (a new battle starts unpaused).
void ClearPause(Game& game);

// Shows "Пауза" over the frame and sleeps, handling window events, until the pause
// ends or ScreenState leaves `screen`; frame pacing then goes on as if no time had passed.
void WaitOutPause(Game& game, int32_t screen);

}  // namespace ironfield
