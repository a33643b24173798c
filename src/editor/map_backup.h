#pragma once
// Before a save replaces a map or route-point file, the file it replaces is kept in
// maps/backup/ as <name>.<time stamp>.<extension>, the time stamp in UTC
// (yyyymmdd-hhmmss-mmm); of each file's backups the ten newest stay.
#include <chrono>
#include <filesystem>
#include <string>

#include "base/error.h"

namespace ironfield {

constexpr int kBackupsKept = 10;

// Copies `file` (a file of maps/) into the backup folder beside it and removes that
// file's backups beyond the newest ten. Nothing to do, and true, when there is no such
// file; false with the reason when it exists and no copy could be made.
bool KeepBackup(const std::filesystem::path& file, std::chrono::system_clock::time_point now, Error& error);

// The backup folder of a maps folder.
std::filesystem::path BackupFolder(const std::filesystem::path& mapsDir);

}  // namespace ironfield
