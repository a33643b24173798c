/*
 * Keeps the game's text log by opening the file for each line. StartLog truncates it and writes a
 * dated header; if that fails, it clears the path, which switches the log off. WriteLog appends
 * dated lines of the two known kinds and ignores any failure. Both go through WriteLine, which
 * refuses a line that would grow the file past kMaxLogBytes.
 */
#include "base/log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"

namespace ironfield {

std::string FormatLogDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &local);
    return buf;
}

namespace {

// Appends the line with its CR LF unless the file would pass the size limit.
bool WriteLine(const Log& log, int flags, std::string line, Error& error) {
    const int fd = OpenRegularFile(log.path, O_WRONLY | O_CREAT | flags, error);
    if (fd < 0) return false;
    line += "\r\n";
    struct stat info {};
    // The size is checked before anything is written, so a line that would cross the limit is
    // dropped whole, never cut. A failed fstat also drops the line.
    bool ok = ::fstat(fd, &info) == 0 && size_t(info.st_size) + line.size() <= kMaxLogBytes;
    for (size_t done = 0; ok && done < line.size();) {
        const ssize_t wrote = ::write(fd, line.data() + done, line.size() - done);
        // An interrupted write is retried; a count of zero or below ends the loop with the errno
        // reason.
        if (wrote < 0 && errno == EINTR) continue;
        ok = wrote > 0;
        if (ok) done += size_t(wrote);
        else error = ErrorFromErrno();
    }
    ::close(fd);
    return ok;
}

}  // namespace

void StartLog(Log& log) {
    Error error;
    if (log.path.empty() || WriteLine(log, O_TRUNC, "Log started at " + FormatLogDate(log.clock()), error)) return;
    std::fprintf(stderr, "Ironfield: cannot write the log %s (%s); running without it\n", log.path.c_str(),
                 error.description.c_str());
    log.path.clear();
}

void WriteLog(const Log& log, std::string_view text, int16_t kind) {
    if (log.path.empty() || (kind != LogNormal && kind != LogException)) return;
    std::string line = "[";
    line += FormatLogDate(log.clock());
    line += kind == LogNormal ? "] " : "] EXCEPTION! ";
    line += text;
    Error error;
    WriteLine(log, O_APPEND, std::move(line), error);
}

}  // namespace ironfield
