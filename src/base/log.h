#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ironfield {

// log.txt beside the game: started afresh at every start-up, then one line per event.
// The file is opened and closed around every write. A log that cannot be started
// (a read-only folder, a named pipe or a device in its place) is said once on stderr
// and the game runs without one; a log that reaches its size limit takes no more lines.
struct Log {
    std::filesystem::path path;  // empty: no log
    // Where "now" comes from; tests put a fixed moment here.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
};

enum LogKind : int16_t { LogNormal = 0, LogException = 1 };

// The most the game writes into log.txt in one run.
constexpr size_t kMaxLogBytes = 1 << 20;

// "dd.mm.yyyy hh:mm:ss" in local time.
std::string FormatLogDate(std::time_t moment);

void StartLog(Log& log);
void WriteLog(const Log& log, std::string_view text, int16_t kind);

}  // namespace ironfield
