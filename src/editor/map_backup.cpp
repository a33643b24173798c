#include "editor/map_backup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

#include "base/files.h"

namespace ironfield {

namespace {

// No map or route-point file comes near this; a larger file is no file of ours to copy.
constexpr size_t kLargestBackup = 64u << 20;
constexpr size_t kStampLength = 19;  // yyyymmdd-hhmmss-mmm

std::string Stamp(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(at.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // room for any int the fields could hold
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms % 1000));
    return text;
}

// The moment a stamp names (it is checked by IsStamp).
std::chrono::system_clock::time_point StampTime(const std::string& s) {
    auto number = [&](size_t at, size_t digits) { return std::stoi(s.substr(at, digits)); };
    std::tm utc{};
    utc.tm_year = number(0, 4) - 1900;
    utc.tm_mon = number(4, 2) - 1;
    utc.tm_mday = number(6, 2);
    utc.tm_hour = number(9, 2);
    utc.tm_min = number(11, 2);
    utc.tm_sec = number(13, 2);
    return std::chrono::system_clock::from_time_t(timegm(&utc)) + std::chrono::milliseconds(number(16, 3));
}

bool IsStamp(const std::string& s) {
    if (s.size() != kStampLength) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 15;
        if (dash ? s[i] != '-' : (s[i] < '0' || s[i] > '9')) return false;
    }
    return true;
}

// The backups of the file named stem.extension, oldest first.
std::vector<std::filesystem::path> BackupsOf(const std::filesystem::path& folder, const std::string& stem,
                                             const std::string& extension) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = stem + ".", suffix = "." + extension;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() != prefix.size() + kStampLength + suffix.size()) continue;
        if (file.compare(0, prefix.size(), prefix) != 0 || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (IsStamp(file.substr(prefix.size(), kStampLength))) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::filesystem::path BackupFolder(const std::filesystem::path& mapsDir) { return mapsDir / "backup"; }

bool KeepBackup(const std::filesystem::path& file, std::chrono::system_clock::time_point now, Error& error) {
    std::string bytes;
    if (!ReadWholeFile(file, kLargestBackup, bytes, error)) return error.number == ENOENT;
    const std::filesystem::path folder = BackupFolder(file.parent_path());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = Error{ec.value(), ec.message()};
        return false;
    }
    // The lower-case extension, so that every backup of a file sorts together.
    std::string extension = file.extension().string().substr(1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    const std::string stem = file.stem().string();
    // A backup never gets an earlier stamp than one already there (two saves in one
    // millisecond, a clock set back), so the names sort in the order they were made.
    const std::vector<std::filesystem::path> before = BackupsOf(folder, stem, extension);
    if (!before.empty()) {
        const std::string last = before.back().filename().string().substr(stem.size() + 1, kStampLength);
        now = std::max(now, StampTime(last) + std::chrono::milliseconds(1));
    }
    const std::filesystem::path target = folder / (stem + "." + Stamp(now) + "." + extension);
    if (!ReplaceFile(target, bytes.data(), bytes.size(), error)) return false;
    const std::vector<std::filesystem::path> all = BackupsOf(folder, stem, extension);
    for (size_t i = 0; i + kBackupsKept < all.size(); ++i) std::filesystem::remove(all[i], ec);
    return true;
}

}  // namespace ironfield
