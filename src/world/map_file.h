#pragma once
// Map files: maps/<name>.wrp holds one kind byte per cell, row by row, and
// nothing else; its length gives the map's size.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "world/map_list.h"
#include "world/map_model.h"

namespace ironfield {

// Map files are found by name with the extension in any letter case (Alpha.WRP is
// the map "Alpha"); a new map gets ".wrp".

// Writes the grid as rebuilt from the objects' kind keys. The old file is replaced
// only once the new one is complete.
bool SaveMap(MapState& map, const Log& log, const std::filesystem::path& mapsDir, const std::string& name);

// Replaces the map in memory with the file's. A file that cannot be read, is not a
// regular file, is empty or is larger than 251 x 251 cells is refused and the map in
// memory stays.
bool LoadMap(MapState& map, Random& random, const Log& log, const std::filesystem::path& mapsDir,
             const std::string& name);

// Resets `list` to its blank element 0 and appends, sorted by name, every file of the
// folder named <name>.<extension> (extension compared without regard to case),
// without the extension. A missing folder gives an empty list. Always true.
bool ListFiles(const std::filesystem::path& folder, const std::string& extension, std::vector<std::string>& list);

// Refreshes MapNames and draws the previews of the selected, previous and next map
// from their files. The map in memory then keeps only the size of the last map
// previewed (the next one when it could be read), which the editor's new map takes;
// its objects and surface are let go. With no map files the previews are blank and
// the map in memory stays.
void ListMaps(MapList& list, MapState& map, const Log& log, const std::filesystem::path& mapsDir);

int16_t PreviousMapIndex(const MapList& list);
int16_t NextMapIndex(const MapList& list);

}  // namespace ironfield
