#pragma once
// The files of the game folder that a player may change after the build wrote them:
// the sample maps with their route points, and the first options.
//
// The build writes a sample map's files afresh only where the player has left them as
// the build wrote them last time. maps/.shipped keeps a hash of every file the build
// wrote there; a file that no longer matches it was changed in the game (the editor
// saved over it) and stays as it is. A file that differs and of which the build keeps
// no record (a game folder of a build before the record) is first copied to
// maps/backup/, as the editor copies a file it saves over, and then written afresh.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ironfield::assets {

class ShippedFiles {
public:
    explicit ShippedFiles(std::filesystem::path mapsDir);

    // Writes maps/<fileName> unless the player changed it; says on stdout what it left.
    void Write(const std::string& fileName, const std::vector<uint8_t>& bytes);

    // Writes the record of what the build wrote.
    void Save() const;

private:
    std::filesystem::path dir_;
    std::map<std::string, uint64_t> written_;  // file name -> hash of the bytes the build wrote
};

// Writes options.set with debug mode off and the view following the tank, only when
// the game folder has none: a player's options are never touched.
void WriteFirstOptions(const std::filesystem::path& path);

}  // namespace ironfield::assets
