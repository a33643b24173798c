#include "base/log.h"

#include <cstdio>

namespace ironfield {

std::string FormatLogDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &local);
    return buf;
}

namespace {

void WriteLine(const Log& log, const char* mode, const std::string& line) {
    std::FILE* f = std::fopen(log.path.c_str(), mode);
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fwrite("\r\n", 1, 2, f);
    std::fclose(f);
}

}  // namespace

void StartLog(Log& log) { WriteLine(log, "wb", "Log started at " + FormatLogDate(log.clock())); }

void WriteLog(const Log& log, std::string_view text, int16_t kind) {
    std::string prefix = "[" + FormatLogDate(log.clock()) + "] ";
    if (kind == LogNormal) {
        WriteLine(log, "ab", prefix + std::string(text));
    } else if (kind == LogException) {
        WriteLine(log, "ab", prefix + "EXCEPTION! " + std::string(text));
    }
}

}  // namespace ironfield
