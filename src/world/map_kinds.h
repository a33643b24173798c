#pragma once
// The 25 kinds of map object and everything a new object of a kind gets.
#include <cstdint>
#include <string_view>

#include "base/color.h"

namespace ironfield {

constexpr int kKindCount = 25;

enum MapKind : uint8_t {
    KindWall = 1,
    KindBrick = 2,
    KindWood = 3,
    KindGrass = 4,
    KindDirt = 5,
    KindCrash = 6,
    KindWater = 7,
    KindRoad = 8,
    KindBush = 9,
    KindStop = 10,
    KindAgro = 11,
    KindSpawnGreen = 12,
    KindSpawnRed = 13,
    KindBags = 14,
    KindBarrels = 15,
    KindBase = 16,
};

struct ObjectKind {
    const char* Key = "";
    int16_t HitPoints = 0;
    bool Destructible = false;
    bool StopsShells = false;
    bool BlocksTanks = false;
    bool Crushable = false;
    float SpeedFactor = 0;
    int16_t DestroyedKind = 0;
    const char* DestroyOverlay = "";
    int16_t ExplosionDamage = 0;
    Color Preview = 0;  // the kind's pixel in map previews
};

// Row `id` of the kind table; ids outside 1..25 give an all-zero row.
const ObjectKind& KindData(int id);

// The id of a kind key (exact, case-sensitive), 0 when unknown.
uint8_t KindId(std::string_view key);

// The preview colour of a grid byte; red for an unknown id.
Color PreviewColor(int id);

}  // namespace ironfield
