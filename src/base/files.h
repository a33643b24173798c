#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "base/error.h"

namespace ironfield {

// Opens a file only when it is a regular file: a named pipe, a device, a folder or a
// link to one of them is refused (it could block the game or never end). `flags` are
// open(2) flags; the file never blocks the caller on opening. Returns the descriptor,
// or -1 with the reason.
int OpenRegularFile(const std::filesystem::path& path, int flags, Error& error);

// Writes the whole file through a temporary file in the same folder that is renamed
// over the old one only when complete, so a failed save never destroys what was there.
// Temporary files that an interrupted save left in the folder are removed first, and
// the folder is synced after the rename so that the new name survives a power loss.
bool ReplaceFile(const std::filesystem::path& path, const void* data, size_t size, Error& error);

// Reads a whole regular file of at most `limit` bytes; false with the system's error
// when it cannot be read, and with EFBIG when it is longer.
bool ReadWholeFile(const std::filesystem::path& path, size_t limit, std::string& out, Error& error);

// Whether a file name is one of the temporary files that ReplaceFile makes.
bool IsSavingTempName(const std::string& fileName);

}  // namespace ironfield
