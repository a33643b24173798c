#pragma once
// Everything from outside that one frame of battle rules may read. The step reads
// nothing else: no platform call, no wall clock.
#include <array>
#include <cstdint>

namespace ironfield {

// The options that change what the rules do, and whether the battle is heard (the
// rules tell of every shot; the shell plays its report only with this on).
struct RuleOptions {
    bool Use_Sound = true;
    bool AutoScrollOnMove = false;
    bool Control_AutoBreak = false;
    bool Arcade = false;
    bool DebugMode = false;
    bool BackwardReverse = false;
    bool TowerToCursor = false;
    bool DrawTrack = false;

    bool operator==(const RuleOptions&) const = default;
};

// The pacing measures a tick's length in whole milliseconds, so no more ticks than this
// run in a second; the catalogue's per-second figures are turned with rates up to it.
constexpr int32_t kMaxTickRate = 1000;

struct FrameInput {
    uint32_t Clock = 0;    // the game clock, milliseconds; it stands still while the game is paused
    bool TickDue = false;  // a logic tick runs in this frame
    int32_t TickRate = 0;  // measured ticks per second
    int32_t MouseX = 0, MouseY = 0;  // the cursor in back-buffer pixels
    std::array<bool, 256> KeyStates{};  // held keys by virtual-key code
    bool NoticeOpen = false;     // a notice panel waits for "Ok": only the countdown check runs
    bool TextFieldFocused = false;  // a text field takes the keys (the editor's name and size fields)
    RuleOptions Options;
};

}  // namespace ironfield
