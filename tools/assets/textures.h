#pragma once
// The 25 x 25 top-down textures of the map's object kinds.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace ironfield::assets {

constexpr int kCell = 25;

// The kind keys in kind-id order (index 0 is kind 1). The transitions:
// "dirt_grass_1".."dirt_grass_4" are dirt with grass along the top, right,
// bottom and left edge, "dirt_grass_5" dirt with tufts of grass;
// "water_dirt_1".."water_dirt_4" are water with a dirt bank along the top,
// right, bottom and left edge. Each tiles along its edge.
const std::vector<std::string>& KindKeys();

// The texture of a kind key; an unknown key is an error.
Surface MakeTexture(const std::string& key);

}  // namespace ironfield::assets
