#pragma once
// One picture that shows everything the generator made, for looking it over:
// textures enlarged, overlays and sprite frames composed the way the game
// composes them, the logos over the backdrop, and the sample maps.
#include "asset_set.h"

namespace ironfield::assets {

Surface MakeContactSheet(const AssetSet& set);

}  // namespace ironfield::assets
