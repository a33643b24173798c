#include "shell/key_queue.h"

#include "base/key_codes.h"
#include "shell/game.h"

namespace ironfield {

namespace {

// Shift, Ctrl and Alt only change what other keys do: they neither wait for nor hold up
// the other keys' presses.
bool Modifier(int key) { return key == KeyShift || key == KeyCtrl || key == KeyAlt; }

// A press that the steps have not seen yet (a consumer clearing the key has seen it).
bool Pending(const Input& input, int key) { return input.keys.unseen[size_t(key)] && input.KeyStates[size_t(key)]; }

bool OtherPressPending(const Input& input, int key) {
    for (int k = 0; k < 256; ++k)
        if (k != key && !Modifier(k) && Pending(input, k)) return true;
    return false;
}

// Applies the waiting events from the oldest up to the first one that must wait:
// the release of a key whose press is unseen, or a new press while another is unseen.
void Deliver(Input& input) {
    KeyQueue& q = input.keys;
    while (!q.waiting.empty()) {
        const KeyQueue::Event e = q.waiting.front();
        const size_t k = size_t(e.key);
        if (e.down) {
            const bool repeat = input.KeyStates[k];
            if (!repeat && !Modifier(e.key) && OtherPressPending(input, e.key)) return;
            input.KeyStates[k] = true;
            input.ShiftDown = e.shift;
            if (!repeat) q.unseen[k] = true;
        } else {
            if (Pending(input, e.key)) return;
            input.KeyStates[k] = false;
            q.unseen[k] = false;
        }
        q.waiting.pop_front();
    }
}

}  // namespace

void KeyArrived(Input& input, int key, bool down, bool shift) {
    KeyQueue& q = input.keys;
    const int k = key & 255;
    q.held[size_t(k)] = down;
    q.waiting.push_back({k, down, shift});
    if (q.waiting.size() > kMaxWaitingKeys) q.unseen.fill(false);
    Deliver(input);
}

void KeysSeen(Input& input) {
    input.keys.unseen.fill(false);
    Deliver(input);
}

bool KeyHeld(const Input& input, int key) { return input.keys.held[size_t(key & 255)]; }

}  // namespace ironfield
