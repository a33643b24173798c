#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ironfield {

namespace {

// A dot name with a .tmp ending is never taken for a map, route or options file.
constexpr char kTempPrefix[] = ".saving-";
constexpr char kTempSuffix[] = ".tmp";
constexpr size_t kTempRandomChars = 6;  // what mkstemps fills in

Error NotRegularError() { return Error{EINVAL, "не обычный файл"}; }

bool IsTempChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A save holds a lock on its temporary file while it writes, and the lock goes with
// the process: an unlocked temporary file was left by a save that died.
void RemoveAbandonedTempFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!IsSavingTempName(name) || !it->is_regular_file(typeError)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// A new temporary file, locked; -1 on failure. A cleaner of another game may remove
// the file between its creation and the lock, so a file found unlinked is made again.
int CreateLockedTemp(const std::filesystem::path& folder, std::string& temp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = (folder / (std::string(kTempPrefix) + std::string(kTempRandomChars, 'X') + kTempSuffix)).string();
        const int fd = ::mkstemps(temp.data(), int(sizeof kTempSuffix - 1));
        if (fd < 0) return -1;
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder; there
// the rename is as safe as it gets.
bool SyncFolder(const std::filesystem::path& folder, Error& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorFromErrno();
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) error = ErrorFromErrno();
    ::close(fd);
    return ok;
}

}  // namespace

bool IsSavingTempName(const std::string& fileName) {
    const size_t prefix = sizeof kTempPrefix - 1, suffix = sizeof kTempSuffix - 1;
    if (fileName.size() != prefix + kTempRandomChars + suffix) return false;
    if (fileName.compare(0, prefix, kTempPrefix) != 0) return false;
    if (fileName.compare(prefix + kTempRandomChars, suffix, kTempSuffix) != 0) return false;
    for (size_t i = prefix; i < prefix + kTempRandomChars; ++i)
        if (!IsTempChar(fileName[i])) return false;
    return true;
}

int OpenRegularFile(const std::filesystem::path& path, int flags, Error& error) {
    // Non-blocking, so that opening a named pipe without a writer returns at once.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrorFromErrno();
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = ErrorFromErrno();
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? Error{EISDIR, std::strerror(EISDIR)} : NotRegularError();
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ReplaceFile(const std::filesystem::path& path, const void* data, size_t size, Error& error) {
    const auto* bytes = static_cast<const char*>(data);
    const std::filesystem::path folder = path.parent_path();
    RemoveAbandonedTempFiles(folder.empty() ? "." : folder);
    std::string temp;
    const int fd = CreateLockedTemp(folder, temp);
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
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrorFromErrno();
    }
    if (!ok) ::unlink(temp.c_str());
    // Closing releases the lock, only once the temporary name is gone.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrorFromErrno();
    }
    return ok && SyncFolder(folder, error);
}

bool ReadWholeFile(const std::filesystem::path& path, size_t limit, std::string& out, Error& error) {
    const int fd = OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0) return false;
    out.clear();
    // One byte past the limit tells a file that is too long, even one still growing.
    char chunk[65536];
    bool ok = true;
    for (;;) {
        const size_t want = std::min(sizeof chunk, limit + 1 - out.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ok = false;
            error = ErrorFromErrno();
            break;
        }
        if (got == 0) break;
        out.append(chunk, size_t(got));
        if (out.size() > limit) {
            ok = false;
            error = Error{EFBIG, std::strerror(EFBIG)};
            break;
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

}  // namespace ironfield
