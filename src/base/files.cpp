#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ironfield {

bool ReplaceFile(const std::filesystem::path& path, const void* data, size_t size, Error& error) {
    const auto* bytes = static_cast<const char*>(data);
    // A dot name with a .tmp ending is never taken for a map, route or options file.
    std::string temp = (path.parent_path() / ".saving-XXXXXX.tmp").string();
    const int fd = ::mkstemps(temp.data(), 4);
    if (fd < 0) {
        error = ErrorFromErrno();
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < size;) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        ok = wrote > 0;
        if (ok) done += size_t(wrote);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) error = ErrorFromErrno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrorFromErrno();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrorFromErrno();
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, Error& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = ErrorFromErrno();
        return false;
    }
    out.clear();
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, got);
    const bool ok = !std::ferror(f);
    if (!ok) error = ErrorFromErrno();
    std::fclose(f);
    return ok;
}

}  // namespace ironfield
