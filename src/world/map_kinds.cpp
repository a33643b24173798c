/*
 * Holds the fixed table of map object kinds, indexed by the id stored as a grid byte. Its columns
 * follow ObjectKind's fields in order. Look-ups go from id to row, from key to id, and from id to
 * preview colour, and an id outside 1..25 falls back to a default.
 */
#include "world/map_kinds.h"

#include <array>

namespace ironfield {

namespace {

// Short names for the table's four flag columns: destructible, stops shells, blocks tanks and
// crushable.
constexpr bool Y = true;
constexpr bool N = false;

// Destroyed objects of every destructible kind become rubble (6).
const std::array<ObjectKind, kKindCount + 1> kKinds = {{
    {},
    {"wall_1", 9999, N, Y, Y, N, 0.1f, 0, "", 0, Rgb(255, 255, 255)},
    {"brick_1", 210, Y, Y, Y, N, 0.1f, 6, "crash_1", 0, Rgb(128, 0, 0)},
    {"wood_1", 93, Y, Y, Y, Y, 0.1f, 6, "crash_1", 0, Rgb(128, 128, 0)},
    {"grass_1", 65, Y, N, N, N, 0.95f, 6, "crash_1", 0, Rgb(0, 92, 0)},
    {"dirt_1", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"crash_1", 9999, N, N, N, N, 1.01f, 0, "", 0, Rgb(32, 32, 32)},
    {"water_1", 9999, N, N, N, N, 0.7f, 0, "", 0, Rgb(64, 128, 192)},
    {"road_1", 9999, N, N, N, N, 1.1f, 0, "", 0, Rgb(64, 64, 64)},
    {"bush_1", 12, Y, N, Y, Y, 0.8f, 6, "crash_1", 0, Rgb(0, 192, 0)},
    {"stop_1", 800, Y, N, Y, N, 0.1f, 6, "crash_1", 0, Rgb(32, 32, 32)},
    {"agro_1", 1, Y, N, N, Y, 0.85f, 6, "crash_1", 0, Rgb(32, 92, 32)},
    {"spawn_green_1", 9999, N, N, N, N, 1.0f, 6, "", 0, Rgb(0, 255, 0)},
    {"spawn_red_1", 9999, N, N, N, N, 1.0f, 6, "", 0, Rgb(255, 0, 0)},
    {"bags_1", 320, Y, Y, Y, Y, 0.76f, 6, "crash_1", 0, Rgb(0, 64, 0)},
    {"barrels_1", 15, Y, Y, Y, Y, 0.9f, 6, "explosion_1", 190, Rgb(92, 92, 92)},
    {"base_1", 9999, N, N, N, N, 1.0f, 6, "", 0, Rgb(255, 255, 255)},
    {"dirt_grass_1", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"dirt_grass_2", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"dirt_grass_3", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"dirt_grass_4", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"dirt_grass_5", 9999, N, N, N, N, 0.9f, 0, "", 0, Rgb(92, 64, 32)},
    {"water_dirt_1", 9999, N, N, N, N, 0.7f, 0, "", 0, Rgb(64, 128, 192)},
    {"water_dirt_2", 9999, N, N, N, N, 0.7f, 0, "", 0, Rgb(64, 128, 192)},
    {"water_dirt_3", 9999, N, N, N, N, 0.7f, 0, "", 0, Rgb(64, 128, 192)},
    {"water_dirt_4", 9999, N, N, N, N, 0.7f, 0, "", 0, Rgb(64, 128, 192)},
}};

}  // namespace

const ObjectKind& KindData(int id) {
    // Row 0 is value-initialised, so an unknown id gets empty keys, zero hit points and no flags.
    if (id < 1 || id > kKindCount) return kKinds[0];
    return kKinds[size_t(id)];
}

// A linear search over ids 1..25 that returns the first exact match. An unknown key gives 0, which
// SaveMap then writes as that cell's byte.
uint8_t KindId(std::string_view key) {
    for (int id = 1; id <= kKindCount; ++id) {
        if (key == kKinds[size_t(id)].Key) return static_cast<uint8_t>(id);
    }
    return 0;
}

Color PreviewColor(int id) {
    // Unlike KindData, an out-of-range id such as 0 or 26 gives red rather than row 0's zero
    // colour.
    if (id < 1 || id > kKindCount) return Rgb(255, 0, 0);
    return kKinds[size_t(id)].Preview;
}

}  // namespace ironfield
