#pragma once
// The 25 x 25 top-down textures of the map's object kinds.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace ironfield::assets {

constexpr int kCell = 25;

// The kind keys in kind-id order (index 0 is kind 1).
const std::vector<std::string>& KindKeys();

// The texture of a kind key; an unknown key is an error.
Surface MakeTexture(const std::string& key);

}  // namespace ironfield::assets
