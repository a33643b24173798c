/*
 * Records the hash of the bytes the build last wrote for each file name in the maps folder, and
 * uses it to avoid overwriting a player's edit. The constructor loads the record, Write compares
 * each file on disk against the new bytes and the record, and Save writes the record back. Save
 * must run after the Writes for their hashes to persist.
 */
#include "shipped_files.h"

#include <xxhash.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "editor/map_backup.h"
#include "files.h"
#include "shell/options.h"

namespace ironfield::assets {

namespace {

constexpr const char* kRecordName = ".shipped";
// More than any map or route-point file holds.
constexpr size_t kLargestFile = 64u << 20;

uint64_t Hash(const void* data, size_t size) { return XXH3_64bits(data, size); }

std::string Hex(uint64_t h) {
    char text[17];
    // The hex is sixteen zero-padded digits, so the name always starts at index 17, where the
    // constructor reads it.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

ShippedFiles::ShippedFiles(std::filesystem::path mapsDir) : dir_(std::move(mapsDir)) {
    // A missing record reads as no lines, so every existing file counts as not written by the
    // build.
    std::ifstream in(dir_ / kRecordName);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space != 16) continue;
        try {
            written_[line.substr(17)] = std::stoull(line.substr(0, 16), nullptr, 16);
        } catch (const std::exception&) {
            continue;  // a damaged line: that file counts as never written
        }
    }
}

void ShippedFiles::Write(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = dir_ / fileName;
    const uint64_t fresh = Hash(bytes.data(), bytes.size());
    std::string old;
    Error error;
    const bool present = ReadWholeFile(path, kLargestFile, old, error);
    if (!present && error.number != ENOENT)
        throw std::runtime_error("cannot read " + path.string() + ": " + error.description);
    if (present) {
        const uint64_t now = Hash(old.data(), old.size());
        // Identical bytes are recorded but not rewritten, whatever the record held before.
        if (now == fresh) {
            written_[fileName] = fresh;
            return;
        }
        const auto record = written_.find(fileName);
        // The old hash is kept here, so the changed file stays protected in later builds until its
        // bytes match again.
        if (record != written_.end() && record->second != now) {
            std::printf("make_assets: maps/%s was changed in the game; the build leaves it as it is\n", fileName.c_str());
            return;
        }
        if (record == written_.end()) {
            if (!KeepBackup(path, std::chrono::system_clock::now(), error))
                throw std::runtime_error("cannot keep a copy of " + path.string() + ": " + error.description);
            std::printf("make_assets: maps/%s was not written by this build; the old file is kept in %s\n",
                        fileName.c_str(), BackupFolder(dir_).string().c_str());
        }
    }
    SaveBytes(bytes, path);
    written_[fileName] = fresh;
}

void ShippedFiles::Save() const {
    std::ostringstream text;
    for (const auto& [name, hash] : written_) text << Hex(hash) << ' ' << name << '\n';
    const std::string bytes = text.str();
    Error error;
    if (!ReplaceFile(dir_ / kRecordName, bytes.data(), bytes.size(), error))
        throw std::runtime_error("cannot write " + (dir_ / kRecordName).string() + ": " + error.description);
}

void WriteFirstOptions(const std::filesystem::path& path) {
    std::error_code ec;
    // Anything at the path, including a dangling link, counts as present. An unreadable status is
    // not not_found, so it also leaves the path alone.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) return;
    Options first;
    first.DebugMode = false;
    first.AutoScrollOnMove = true;
    SaveOptions(first, Log{}, path.string());
    // This existence check is what turns a failed save into an error.
    if (!std::filesystem::exists(path, ec)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace ironfield::assets
