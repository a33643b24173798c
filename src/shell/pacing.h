#pragma once
// Two clocks drive every screen: frames (kept between 35 and 60 a second) and logic
// ticks (kept near 20 a second). Both budgets adapt by 1 ms per presented frame.
#include <cstdint>

namespace ironfield {

struct Game;
struct Pacing;

// Both timestamps one budget plus 1 ms in the past, so the first frame and tick are due at once.
void StartPacing(Pacing& pacing, int32_t now);

// Waits for the next frame: returns once the frame budget or the tick budget has elapsed,
// with TickDue telling which. Window events are handled while waiting; the wait sleeps.
void WaitFrame(Game& game);

// Counts an update step of the current screen (the caret blink and the loading bar read it).
void MarkUpdated(Game& game);

// Every 50 frames: the average frame rate of the readout, and the counters start over.
void AverageFrameRate(Pacing& pacing);

// Int(1000 / (now - since + 1)).
int16_t MeasureRate(int32_t now, int32_t since);

// The frame measurement (budget adaptation) that closes every presented frame.
void MeasureFrame(Pacing& pacing, int32_t now, bool keepFrameCount);
// The tick measurement, only on frames that ran a tick.
void MeasureTick(Pacing& pacing, int32_t now);

// Blends or copies the back buffer into the shown picture and shows it in the window.
void PresentFrame(Game& game);

// The measurements of the frame just presented, and of its tick when it ran one.
void MeasureFrameTimes(Game& game);

// The window changed size: the scale factors of the mouse follow it.
void HandleResize(Game& game);

}  // namespace ironfield
