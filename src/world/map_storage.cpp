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
