/*
 * Reads and writes the options file as key=value lines. Loading reads the whole file up to a size
 * cap, strips a UTF-8 byte order mark, and splits lines at LF, dropping a trailing CR. It then
 * applies PlayerName and the ten flags of kFlags. Unknown keys are ignored, and a flag with a
 * value that does not parse is logged and left as it was. Saving writes PlayerName, then the flags
 * in kFlags order as True or False with CRLF endings, through ReplaceFile.
 */
#include "shell/options.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace ironfield {

namespace {

// Eleven short lines; anything longer is not an options file the game wrote.
constexpr size_t kMaxOptionsBytes = 1 << 20;

// Reading and writing share this one table, so both use the same names, and the saved file lists
// the flags in this order.
constexpr std::array<std::pair<const char*, bool Options::*>, 10> kFlags{{
    {"Use_SmoothGraphics", &Options::Use_SmoothGraphics},
    {"Use_Sound", &Options::Use_Sound},
    {"AutoScrollOnMove", &Options::AutoScrollOnMove},
    {"Control_AutoBreak", &Options::Control_AutoBreak},
    {"Arcade", &Options::Arcade},
    {"DebugMode", &Options::DebugMode},
    {"BackwardReverse", &Options::BackwardReverse},
    {"TowerToCursor", &Options::TowerToCursor},
    {"DrawTrack", &Options::DrawTrack},
    {"ShowFPS", &Options::ShowFPS},
}};

// "True"/"False" in any case, or a number: 0 is false, any other number true.
std::optional<bool> ParseBoolean(std::string_view value) {
    // The comparison ignores ASCII case, so "TRUE" and "tRuE" both count as true.
    if (EqualNoCaseAscii(value, "true")) return true;
    if (EqualNoCaseAscii(value, "false")) return false;
    std::string text(value);
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    // strtod takes forms such as "0.0" (false), "2e3" or " 5 " (true); a word such as "yes"
    // converts nothing.
    double number = std::strtod(begin, &end);
    while (*end == ' ') ++end;
    // Anything after the number other than spaces, as in "1x", rejects the value.
    if (*end != '\0' || end == begin) return std::nullopt;
    return number != 0.0;
}

const char* FlagText(bool v) { return v ? "True" : "False"; }

}  // namespace

bool SplitKeyValue(std::string_view line, std::string_view separator, std::string& key, std::string& value) {
    size_t at = line.find(separator);
    // The first separator splits the line, so "PlayerName=a=b" gives the value "a=b"; a line that
    // starts with the separator has an empty key and is skipped.
    if (at == std::string_view::npos || at == 0) return false;
    key = std::string(line.substr(0, at));
    value = std::string(line.substr(at + separator.size()));
    return true;
}

void ApplyOption(Options& options, const Log& log, std::string_view key, std::string_view value) {
    if (key == "PlayerName") {
        // The name is kept as written, spaces included.
        options.PlayerName = std::string(value);
        return;
    }
    for (const auto& [name, member] : kFlags) {
        if (key != name) continue;
        if (auto flag = ParseBoolean(value)) {
            options.*member = *flag;
        } else {
            // The flag keeps its earlier value; the log entry names the key and the bad value.
            WriteLog(log, "Неверное значение настройки [" + std::string(key) + "]: " + std::string(value), LogNormal);
        }
        return;
    }
}

void LoadOptions(Options& options, const Log& log, const std::string& path) {
    std::string content;
    Error error;
    if (!ReadWholeFile(path, kMaxOptionsBytes, content, error)) {
        // A missing file is no error and writes nothing to the log.
        if (error.number == ENOENT) return;  // no file yet: the defaults stay
        WriteLog(log, "Ошибка загрузки настроек [" + path + "] #" + std::to_string(error.number) + ": " + error.description,
                 LogException);
        return;
    }
    ReadOptionsText(options, log, content);
}

void ReadOptionsText(Options& options, const Log& log, std::string_view content) {
    // A UTF-8 byte order mark at the very start is dropped before the first key is read.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.remove_prefix(3);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string_view line(content.data() + start, end - start);
        // Dropping the CR lets files with CRLF endings, as SaveOptions writes them, parse like LF
        // files.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string key, value;
        if (SplitKeyValue(line, "=", key, value)) ApplyOption(options, log, key, value);
        // On the last line end equals the size, so this moves start past the end and the loop
        // stops; a final line without a newline is still read.
        start = end + 1;
    }
}

std::string OptionsText(const Options& options) {
    // Lines end in CRLF, which the reader accepts.
    std::string text = "PlayerName=" + options.PlayerName + "\r\n";
    for (const auto& [name, member] : kFlags) text += std::string(name) + "=" + FlagText(options.*member) + "\r\n";
    return text;
}

void SaveOptions(const Options& options, const Log& log, const std::string& path) {
    const std::string text = OptionsText(options);
    Error error;
    // A failed write is only logged; the options in memory stay as they are.
    if (!ReplaceFile(path, text.data(), text.size(), error)) {
        WriteLog(log, "Ошибка сохранения настроек [" + path + "] #" + std::to_string(error.number) + ": " + error.description,
                 LogException);
    }
}

}  // namespace ironfield
