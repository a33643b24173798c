/*
 * Guards and locates map files: IsSafeMapName screens a name before it is joined to the maps
 * folder. FileOfName then resolves it to a file whose extension may differ in case, and
 * ReadFileBytes reads that file within a size limit. The Error helpers supply the messages logged
 * for refusals.
 */
#include "world/map_storage.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "base/text.h"

namespace ironfield {

bool IsSafeMapName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 keeps the NUL in the set; a plain literal would end before it.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

Error BadNameError() { return Error{EINVAL, "недопустимое имя файла"}; }
Error EmptyFileError() { return Error{EINVAL, "файл пуст"}; }
Error TooLargeError() { return Error{EFBIG, "карта больше 251 x 251 клеток"}; }

std::filesystem::path FileOfName(const std::filesystem::path& folder, const std::string& name,
                                 const std::string& extension) {
    const std::filesystem::path lower = folder / (name + "." + extension);
    struct stat info {};
    // lstat does not follow links, so a link named with the lower-case extension counts as
    // present.
    if (::lstat(lower.c_str(), &info) == 0) return lower;
    const std::string prefix = name + ".";
    std::string found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() != prefix.size() + extension.size() || file.compare(0, prefix.size(), prefix) != 0) continue;
        if (!EqualNoCaseAscii(std::string_view(file).substr(prefix.size()), extension)) continue;
        // A match needs the same length and prefix and an extension equal apart from ASCII case.
        // The smallest name byte-wise wins, and a failing directory read ends the scan with what
        // was found so far.
        if (found.empty() || file < found) found = file;
    }
    return found.empty() ? lower : folder / found;
}

bool ReadFileBytes(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& out, Error& error) {
    std::string bytes;
    if (!ReadWholeFile(path, limit, bytes, error)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace ironfield
