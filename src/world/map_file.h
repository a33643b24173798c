#pragma once
// Map files: maps/<name>.wrp holds one kind byte per cell, row by row, and
// nothing else; its length gives the map's size.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "world/map_model.h"

namespace ironfield {

// Map files are found by name with the extension in any letter case (Alpha.WRP is
// the map "Alpha"); a new map gets ".wrp".

// Writes the grid as rebuilt from the objects' kind keys. The old file is replaced
// only once the new one is complete.
bool SaveMap(MapState& map, const Log& log, const std::filesystem::path& mapsDir, const std::string& name);

// Replaces the map in memory with the file's. A file that cannot be read, is not a
// regular file, is empty or is larger than 251 x 251 cells is refused and the map in
// memory stays. A map read whole reseeds the generator from `clock`.
bool LoadMap(MapState& map, Random& random, ClockReading clock, const Log& log, const std::filesystem::path& mapsDir,
             const std::string& name);

// Resets `list` to its blank element 0 and appends, sorted by name, every file of the
// folder named <name>.<extension> (extension compared without regard to case),
// without the extension. A missing folder gives an empty list. Always true.
bool ListFiles(const std::filesystem::path& folder, const std::string& extension, std::vector<std::string>& list);

// The side (highest cell index) and cells of map `name`, x fastest, read from its file
// alone; a bad name or a file that cannot be read is logged as a failed map load.
bool ReadMapGrid(const Log& log, const std::filesystem::path& mapsDir, const std::string& name, int16_t& n,
                 std::vector<uint8_t>& grid);

// What stays of a map that was only previewed: its size, which the editor's next new
// map takes. The map that was in memory goes, with its objects.
void KeepOnlyMapSize(MapState& map, int16_t n);

}  // namespace ironfield
