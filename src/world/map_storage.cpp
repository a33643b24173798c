#include "world/map_storage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ironfield {

bool IsSafeMapName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

Error BadNameError() { return Error{EINVAL, "недопустимое имя файла"}; }
Error EmptyFileError() { return Error{EINVAL, "файл пуст"}; }
Error TooLargeError() { return Error{EFBIG, "карта больше 251 x 251 клеток"}; }

bool FileLength(const std::filesystem::path& path, uint64_t& length, Error& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = ErrorFromErrno();
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = Error{EISDIR, std::strerror(EISDIR)};
        return false;
    }
    length = static_cast<uint64_t>(info.st_size);
    return true;
}

bool ReplaceFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, Error& error) {
    // A dot name with a .tmp ending is never taken for a map or route file.
    std::string temp = (path.parent_path() / ".saving-XXXXXX.tmp").string();
    const int fd = ::mkstemps(temp.data(), 4);
    if (fd < 0) {
        error = ErrorFromErrno();
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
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

bool ReadFileBytes(const std::filesystem::path& path, size_t count, std::vector<uint8_t>& out, Error& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = ErrorFromErrno();
        return false;
    }
    out.assign(count, 0);
    const size_t got = std::fread(out.data(), 1, count, f);
    const bool ok = got == count || !std::ferror(f);
    if (!ok) error = ErrorFromErrno();
    std::fclose(f);
    return ok;
}

}  // namespace ironfield
