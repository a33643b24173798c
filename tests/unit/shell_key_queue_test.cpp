// Key presses wait for the steps that read them: a key tapped between two steps acts
// once, presses reach the steps in the order typed, a held key acts as it always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/key_codes.h"
#include "shell/game.h"
#include "shell/key_queue.h"

namespace ironfield {
namespace {

// A script of key events and steps: "+65" a key down, "+65s" with Shift, "-65" a key
// up, "|" a step that reads the keys. Each step is written as the keys it saw down
// (codes joined by ",", a trailing "s" when ShiftDown was set), steps joined by " | ".
std::string Play(const std::vector<std::string>& script) {
    Input input;
    std::string seen;
    int steps = 0;
    for (const std::string& op : script) {
        if (op == "|") {
            if (steps++ > 0) seen += " | ";
            bool first = true;
            for (int k = 0; k < 256; ++k) {
                if (!input.KeyStates[size_t(k)]) continue;
                if (!first) seen += ",";
                seen += std::to_string(k);
                first = false;
            }
            if (input.ShiftDown) seen += "s";
            KeysSeen(input);
            continue;
        }
        const bool shift = op.back() == 's';
        KeyArrived(input, std::stoi(op.substr(1)), op[0] == '+', shift);
    }
    return seen;
}

TEST(KeyQueue, PressesWaitForTheSteps) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
        const char* seen;
    };
    const Case cases[] = {
        {"a tap between two steps acts once", {"+87", "-87", "|", "|"}, "87 | "},
        {"a held key acts at every step", {"+87", "|", "|", "-87", "|"}, "87 | 87 | "},
        {"two keys typed within one step come one a step, in order", {"+55", "+53", "-55", "-53", "|", "|", "|"},
         "55 | 53 | "},
        {"each press keeps its own Shift", {"+65s", "-65", "+66", "-66", "|", "|", "|"}, "65s | 66 | "},
        {"the same key tapped twice acts twice", {"+8", "-8", "+8", "-8", "|", "|", "|"}, "8 | 8 | "},
        {"Ctrl held with a tapped key acts together", {"+17", "+90", "-90", "-17", "|", "|"}, "17,90 | "},
        {"Ctrl let go before the key is not held with it", {"+17", "-17", "+90", "-90", "|", "|", "|"}, "17 | 90 | "},
        {"a repeat of a held key holds nothing up", {"+87", "|", "+32", "+87", "-32", "|", "|"}, "87 | 32,87 | 87"},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.script), c.seen) << c.what;
}

TEST(KeyQueue, AKeyTakenByItsStepLetsTheNextPressThroughAtOnce) {
    Input input;
    KeyArrived(input, KeyA, true, false);
    KeyArrived(input, KeyB, true, false);
    EXPECT_FALSE(input.KeyStates[KeyB]);
    input.KeyStates[KeyA] = false;  // a text field typed the A and took it
    KeyArrived(input, KeyA, false, false);
    EXPECT_TRUE(input.KeyStates[KeyB]) << "B comes with the next event, not a step later";
}

TEST(KeyQueue, NothingWaitsWithoutEndWhileNoStepRuns) {
    Input input;
    for (int i = 0; i < 1000; ++i) {
        KeyArrived(input, KeyA + i % 26, true, false);
        KeyArrived(input, KeyA + i % 26, false, false);
    }
    EXPECT_LE(input.keys.waiting.size(), kMaxWaitingKeys);
    EXPECT_FALSE(KeyHeld(input, KeyA));
}

}  // namespace
}  // namespace ironfield
