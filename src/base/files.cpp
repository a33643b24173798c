#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace ironfield {

bool WriteFileReplacing(const std::filesystem::path& path, const void* data, size_t size, Error& error) {
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = ErrorFromErrno();
        return false;
    }
    bool ok = std::fwrite(data, 1, size, f) == size;
    if (!ok) error = ErrorFromErrno();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = ErrorFromErrno();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrorFromErrno();
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, Error& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = ErrorFromErrno();
        return false;
    }
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    if (!ok) error = Error{EIO, "Input/output error"};
    std::fclose(f);
    return ok;
}

}  // namespace ironfield
