#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ironfield {

// log.txt beside the game: started afresh at every start-up, then one line per event.
// The file is opened and closed around every write; a folder that cannot be
// written is skipped silently, the game goes on.
struct Log {
    std::filesystem::path path;
    // Where "now" comes from; tests put a fixed moment here.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
};

enum LogKind : int16_t { LogNormal = 0, LogException = 1 };

// "dd.mm.yyyy hh:mm:ss" in local time.
std::string FormatLogDate(std::time_t moment);

void StartLog(Log& log);
void WriteLog(const Log& log, std::string_view text, int16_t kind);

}  // namespace ironfield
