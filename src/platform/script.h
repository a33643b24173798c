#pragma once
// Scripted input for unattended runs (`--script FILE`). A script is a list of
// commands, one a line:
//
//   wait N             let N presented frames pass
//   move X Y           the mouse moves to back-buffer pixel (X, Y)
//   down [left|right|middle]   a button goes down (default left)
//   up [left|right|middle]     it comes up
//   click X Y          move, down, one frame, up
//   keydown CODE       a key with that virtual-key code goes down
//   keyup CODE         it comes up
//   key CODE [N]       keydown, N frames (default 2), keyup
//   shift on|off       whether Shift, Ctrl or Alt counts as held at the next key downs
//   focus on|off       the window gains or loses the keyboard focus
//   shot FILE          write the back buffer as PNG once the commands before it have
//                      been drawn; the commands after it reach later frames
//   state FILE         the same moment, but the game writes its state as JSON
//   close              the window is closed
//
// `#` starts a comment; blank lines are ignored. Everything up to the next wait,
// shot or state is delivered, in order, by the next event pump. Shots and states in
// a row are all taken of the same frame. When the script runs out the window is
// closed.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/back_buffer.h"
#include "platform/platform.h"
#include "platform/window_fit.h"

namespace ironfield {

class ScriptRunner {
public:
    struct Command {
        enum class Op { Move, Down, Up, KeyDown, KeyUp, Shift, Focus, Shot, State, Close, Wait };
        Op op = Op::Close;
        int a = 0;         // x, button, key code, frames, shift or focus (0/1)
        int b = 0;         // y
        std::string file;  // shot or state: absolute path
    };

    // Reads and parses a script file; null with "FILE:LINE: problem" in `error`.
    static std::unique_ptr<ScriptRunner> Load(const std::string& path, std::string& error);
    // Parses script text; `origin` names the text in error messages.
    static std::unique_ptr<ScriptRunner> Parse(std::string_view text, const std::string& origin, std::string& error);

    explicit ScriptRunner(std::vector<Command> commands) : commands_(std::move(commands)) {}

    // The next event of this pump; false while a wait runs or once the script is over.
    bool NextEvent(PlatformEvent& event);

    // Whether NextEvent has something to do now (the platform must not sleep then).
    bool Ready() const;

    // Called after each presented frame: writes the shots taken of it (a failure is
    // reported on stderr), queues its state requests and counts down a running wait.
    void FramePresented(const Surface& backBuffer);

    // The next state file asked for of the frame just presented; false when none.
    bool NextStateRequest(std::string& file);

    // Once the script has moved the mouse it owns the cursor; this is its position
    // in window pixels with the picture (back buffer 1440 x 900) shown in `area`.
    bool CursorInWindow(const PictureRect& area, int& x, int& y) const;

private:
    std::vector<Command> commands_;
    size_t next_ = 0;
    int framesToWait_ = 0;
    bool shift_ = false;
    bool hasCursor_ = false;
    int cursorX_ = 0, cursorY_ = 0;
    std::vector<Command> captures_;      // shots and states waiting for the frame to be drawn
    std::deque<std::string> stateRequests_;  // state files for the game to write
    bool closed_ = false;  // the closing event has been delivered
};

}  // namespace ironfield
