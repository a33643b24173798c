#pragma once
// Everything the generator makes, in memory, and where each piece goes.
#include <filesystem>
#include <vector>

#include "canvas.h"
#include "platform/surface.h"
#include "sample_maps.h"
#include "sounds.h"

namespace ironfield::assets {

struct AssetSet {
    MaskedPicture logo{0, 0};
    MaskedPicture textLogo{0, 0};
    Surface backdrop;
    std::vector<Surface> textures;   // in kind-id order
    std::vector<Surface> overlays;   // damage stages 1..5
    std::vector<MaskedPicture> explosion;
    std::vector<MaskedPicture> dust;
    Samples pressClick, hoverClick, cannonShot;
    std::vector<SampleMap> maps;
};

AssetSet MakeAssets();

// Writes every file under `root` (images/, sounds/, maps/, and options.set when none
// is there); maps the player changed stay as they are (shipped_files.h).
void WriteAssets(const AssetSet& set, const std::filesystem::path& root);

}  // namespace ironfield::assets
