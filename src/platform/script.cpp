/*
 * Turns script text into a flat list of commands and replays them as window events, one pump at a
 * time. Load reads the file, Parse cuts it into lines, and ParseLine expands each line into
 * commands: a click, for example, becomes a move, a button down, a one-frame wait and a button up.
 * The platform calls NextEvent until it returns false, FramePresented after each frame it shows,
 * and NextStateRequest to drain the state files. The wait count and the pending captures, shared
 * by these calls, decide when NextEvent may go on to the next command.
 */
#include "platform/script.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/numeric.h"
#include "platform/image_files.h"

namespace ironfield {

namespace {

using Op = ScriptRunner::Command::Op;

// Longest wait or key hold a script may ask for; keeps frame counts far from overflow.
constexpr int kMaxFrames = 1000000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words; a word starting with '#' begins a comment.
// `rest` receives the text after the first word (for file names with blanks).
std::vector<std::string_view> Words(std::string_view line, std::string_view& rest) {
    std::vector<std::string_view> words;
    size_t i = 0;
    rest = {};
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        // '#' starts a comment only at the start of a word, so "a#b" stays one word.
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // When the second word begins, rest takes everything from it up to a '#' that follows a
        // blank, trailing blanks removed: "shot my file.png # note" gives rest "my file.png".
        if (words.size() == 1) {
            size_t end = start;
            while (end < line.size() && !(line[end] == '#' && IsBlank(line[end - 1]))) ++end;
            rest = line.substr(start, end - start);
            while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        }
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ToInt(std::string_view word, int low, int high, int& value) {
    const char* end = word.data() + word.size();
    // from_chars takes a leading minus but no plus sign or blanks; ptr == end rejects trailing
    // text such as "10x", and a value that overflows int sets ec.
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Parses one non-empty line into one or more commands; returns the problem or "".
std::string ParseLine(const std::vector<std::string_view>& w, std::string_view rest,
                      std::vector<ScriptRunner::Command>& out) {
    // w has at least one word, because Parse skips lines without words before calling.
    const std::string_view name = w[0];
    const size_t args = w.size() - 1;
    auto argCount = [&](size_t low, size_t high, const char* usage) -> std::string {
        if (args < low || args > high) return std::string("usage: ") + usage;
        return {};
    };
    auto number = [&](size_t index, int low, int high, const char* what, int& value) -> std::string {
        if (ToInt(w[index], low, high, value)) return {};
        return std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not \"" + std::string(w[index]) + "\"";
    };
    auto position = [&](int& x, int& y, const char* usage) -> std::string {
        std::string problem = argCount(2, 2, usage);
        // Positions are back-buffer pixels, so X runs from 0 to kBackBufferWidth - 1 and Y from 0
        // to kBackBufferHeight - 1.
        if (problem.empty()) problem = number(1, 0, kBackBufferWidth - 1, "X", x);
        if (problem.empty()) problem = number(2, 0, kBackBufferHeight - 1, "Y", y);
        return problem;
    };
    std::string problem;
    if (name == "wait") {
        int n = 0;
        problem = argCount(1, 1, "wait N");
        if (problem.empty()) problem = number(1, 0, kMaxFrames, "N", n);
        if (problem.empty()) out.push_back({Op::Wait, n, 0, {}});
    } else if (name == "move" || name == "click") {
        int x = 0, y = 0;
        problem = position(x, y, name == "move" ? "move X Y" : "click X Y");
        if (problem.empty()) {
            out.push_back({Op::Move, x, y, {}});
            if (name == "click") {
                out.push_back({Op::Down, 1, 0, {}});
                // The one-frame wait makes the button come up in a later pump than the one that
                // put it down.
                out.push_back({Op::Wait, 1, 0, {}});
                out.push_back({Op::Up, 1, 0, {}});
            }
        }
    } else if (name == "down" || name == "up") {
        int button = 1;
        problem = argCount(0, 1, name == "down" ? "down [left|right|middle]" : "up [left|right|middle]");
        if (problem.empty() && args == 1) {
            if (w[1] == "left") button = 1;
            else if (w[1] == "right") button = 2;
            else if (w[1] == "middle") button = 4;
            else problem = "the button is left, right or middle, not \"" + std::string(w[1]) + "\"";
        }
        if (problem.empty()) out.push_back({name == "down" ? Op::Down : Op::Up, button, 0, {}});
    } else if (name == "keydown" || name == "keyup") {
        int code = 0;
        problem = argCount(1, 1, name == "keydown" ? "keydown CODE" : "keyup CODE");
        if (problem.empty()) problem = number(1, 1, 255, "CODE", code);
        if (problem.empty()) out.push_back({name == "keydown" ? Op::KeyDown : Op::KeyUp, code, 0, {}});
    } else if (name == "key") {
        // Without N the hold is 2 frames: "key 65" becomes keydown 65, wait 2, keyup 65.
        int code = 0, frames = 2;
        problem = argCount(1, 2, "key CODE [N]");
        if (problem.empty()) problem = number(1, 1, 255, "CODE", code);
        if (problem.empty() && args == 2) problem = number(2, 1, kMaxFrames, "N", frames);
        if (problem.empty()) {
            out.push_back({Op::KeyDown, code, 0, {}});
            out.push_back({Op::Wait, frames, 0, {}});
            out.push_back({Op::KeyUp, code, 0, {}});
        }
    } else if (name == "shift" || name == "focus") {
        problem = argCount(1, 1, name == "shift" ? "shift on|off" : "focus on|off");
        if (problem.empty() && w[1] != "on" && w[1] != "off")
            problem = std::string(name) + " is on or off, not \"" + std::string(w[1]) + "\"";
        if (problem.empty()) out.push_back({name == "shift" ? Op::Shift : Op::Focus, w[1] == "on" ? 1 : 0, 0, {}});
    } else if (name == "shot" || name == "state") {
        // The file name comes from rest, not from w[1], so a name with blanks stays whole; a
        // relative name is resolved against the working folder at parse time.
        if (args == 0) return name == "shot" ? "usage: shot FILE" : "usage: state FILE";
        // Resolved now, so a later change of the working folder cannot move the file.
        std::error_code ec;
        std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(std::string(rest)), ec);
        if (ec) return "cannot resolve \"" + std::string(rest) + "\": " + ec.message();
        out.push_back({name == "shot" ? Op::Shot : Op::State, 0, 0, file.string()});
    } else if (name == "close") {
        problem = argCount(0, 0, "close");
        if (problem.empty()) out.push_back({Op::Close, 0, 0, {}});
    } else {
        problem = "unknown command \"" + std::string(name) + "\"";
    }
    return problem;
}

}  // namespace

std::unique_ptr<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    // With an error code, is_directory reports false for a missing path instead of throwing, so a
    // missing file reaches the open failure below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script " + path + ": it is a folder";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read script " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return Parse(text.str(), path, error);
}

std::unique_ptr<ScriptRunner> ScriptRunner::Parse(std::string_view text, const std::string& origin,
                                                  std::string& error) {
    // A UTF-8 byte-order mark at the very start is dropped so that the first command name still
    // matches.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Command> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment-only lines are counted too, so the line numbers in errors match the
        // file's own lines.
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line need not end in a newline; a '\r' before the newline is a blank to Words,
        // so CRLF files parse the same way.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view rest;
        std::vector<std::string_view> words = Words(line, rest);
        if (words.empty()) continue;
        std::string problem = ParseLine(words, rest, commands);
        if (!problem.empty()) {
            error = origin + ":" + std::to_string(lineNumber) + ": " + problem;
            return nullptr;
        }
    }
    return std::make_unique<ScriptRunner>(std::move(commands));
}

// With no wait running, no capture waiting for its frame and no Close delivered yet, NextEvent
// would act at once, so the platform's WaitUntil returns instead of sleeping.
bool ScriptRunner::Ready() const { return framesToWait_ == 0 && captures_.empty() && !closed_; }

bool ScriptRunner::NextEvent(PlatformEvent& event) {
    // Wait, move and shift only change state and the loop goes on past them; the first command
    // that makes an event returns it, so repeated calls in one pump deliver everything up to the
    // next wait or capture.
    while (framesToWait_ == 0 && captures_.empty() && next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        event = PlatformEvent{};
        switch (c.op) {
            case Op::Wait:
                // A "wait 0" leaves the count at zero, and the loop carries on with the next
                // command in the same pump.
                framesToWait_ = c.a;
                break;
            case Op::Move:
                hasCursor_ = true;
                cursorX_ = c.a;
                cursorY_ = c.b;
                break;
            case Op::Shift:
                shift_ = c.a != 0;
                break;
            case Op::Shot:
            case Op::State:
                // The frame drawn after this pump is the one captured; the commands that
                // follow wait for it, except further captures, which take the same frame.
                captures_.push_back(c);
                while (next_ < commands_.size() &&
                       (commands_[next_].op == Op::Shot || commands_[next_].op == Op::State)) {
                    captures_.push_back(commands_[next_++]);
                }
                return false;
            case Op::Down:
            case Op::Up:
                event.type = c.op == Op::Down ? PlatformEvent::Type::MouseDown : PlatformEvent::Type::MouseUp;
                event.button = c.a;
                return true;
            case Op::KeyDown:
            case Op::KeyUp:
                event.type = c.op == Op::KeyDown ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
                event.key = c.a;
                // Shift is reported on key downs only, as Translate does for real keys.
                event.shift = c.op == Op::KeyDown && shift_;
                return true;
            case Op::Focus:
                event.type = c.a != 0 ? PlatformEvent::Type::FocusGained : PlatformEvent::Type::FocusLost;
                return true;
            case Op::Close:
                event.type = PlatformEvent::Type::Close;
                // A close in the middle of the script is delivered like any other event and the
                // script goes on; only a close as the last command takes the place of the closing
                // Close below.
                if (next_ == commands_.size()) closed_ = true;  // the script's own close ends it
                return true;
        }
    }
    // Out of commands with nothing pending: one made-up Close is delivered, and after that the
    // function returns false, because closed_ stays set.
    if (framesToWait_ == 0 && captures_.empty() && !closed_) {
        closed_ = true;
        event = PlatformEvent{};
        event.type = PlatformEvent::Type::Close;
        return true;
    }
    return false;
}

void ScriptRunner::FramePresented(const Surface& backBuffer) {
    // The captures are taken here, not in NextEvent, so they record the frame drawn after the pump
    // that reached them.
    for (const Command& capture : captures_) {
        if (capture.op == Op::State) {
            stateRequests_.push_back(capture.file);
        } else if (!SavePngFile(backBuffer, capture.file)) {
            std::fprintf(stderr, "Ironfield: cannot write shot %s\n", capture.file.c_str());
        }
    }
    captures_.clear();
    // Counting down once per presented frame makes "wait 2" let two frames pass: 2 goes to 1, then
    // to 0, and the pump after that reads on.
    if (framesToWait_ > 0) --framesToWait_;
}

bool ScriptRunner::NextStateRequest(std::string& file) {
    if (stateRequests_.empty()) return false;
    // State files come out in the order in which their commands appear in the script.
    file = std::move(stateRequests_.front());
    stateRequests_.pop_front();
    return true;
}

bool ScriptRunner::CursorInWindow(const PictureRect& area, int& x, int& y) const {
    if (!hasCursor_) return false;
    // Scales the back-buffer position to the shown area with half-even rounding: with an area 720
    // wide, x = 1439 gives 719.5, which rounds to 720.
    x = area.left + RoundHalfEven(double(cursorX_) * area.width / kBackBufferWidth);
    y = area.top + RoundHalfEven(double(cursorY_) * area.height / kBackBufferHeight);
    return true;
}

}  // namespace ironfield
