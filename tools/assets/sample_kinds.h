#pragma once
// The kind ids the sample maps are painted with.
#include <cstdint>

namespace ironfield::assets {

enum Kind : uint8_t {
    kWall = 1, kBrick = 2, kWood = 3, kGrass = 4, kDirt = 5, kWater = 7, kRoad = 8, kBush = 9, kStop = 10,
    kField = 11, kGreenFlag = 12, kRedFlag = 13, kBags = 14, kBarrels = 15, kBase = 16,
    kDirtGrassFirst = 17, kDirtTufts = 21, kWaterDirtFirst = 22,
};

}  // namespace ironfield::assets
