#pragma once
// Key presses wait for the steps that read them. The window's key events arrive
// between frames, but the battle, the editor and the text fields read the keys only
// in the frames that run their steps (the battle and the editor once a logic tick).
// A key pressed and released between two such frames would leave no trace; so a key
// stays down for the steps until they have seen it, and the events after it wait
// their turn. Presses of different keys reach the steps one at a time and in order,
// each with the Shift state it was typed with, so fast typing keeps every character.
#include <array>
#include <cstddef>
#include <deque>

namespace ironfield {

struct Input;

struct KeyQueue {
    struct Event {
        int key = 0;
        bool down = false;
        bool shift = false;
    };
    std::deque<Event> waiting;     // events not yet applied to the key states, oldest first
    std::array<bool, 256> unseen{};  // pressed since the steps last read the keys
    std::array<bool, 256> held{};    // as the keyboard has it now, for keys that act at once
};

// Beyond this many waiting events the steps are taken to have seen the keys: nothing
// waits without end while no step runs (a paused battle).
constexpr size_t kMaxWaitingKeys = 64;

// A key went down or up: it is applied now or queued behind what still waits.
void KeyArrived(Input& input, int key, bool down, bool shift);

// The steps of a frame have read the keys: every press counts as seen, and what
// waited behind them is applied.
void KeysSeen(Input& input);

// Whether the key is down on the keyboard now, whatever the steps have been shown.
bool KeyHeld(const Input& input, int key);

}  // namespace ironfield
