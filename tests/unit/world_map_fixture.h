#pragma once
// Small maps for the battlefield tests, and the reference walk over MapObjectOrder
// that the constant-time look-ups must agree with.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "world/map_model.h"

namespace ironfield {

inline MapState NewTestMap(int16_t size, Random& random, const Log& log = Log{}) {
    MapState map;
    map.MapWidth = map.MapHeight = size;
    NewMap(map, random, ClockReading{}, log);
    return map;
}

// The object a walk over the order finds by cell, -1 when none.
inline ObjectIndex WalkByCell(const MapState& map, int cx, int cy) {
    for (ObjectIndex i : map.MapObjectOrder) {
        const MapObject& o = map.MapObjects[size_t(i)];
        if (o.CellX == cx && o.CellY == cy) return i;
    }
    return -1;
}

// The object a walk over the order finds by pixel, 0 when none.
inline ObjectIndex WalkByPoint(const MapState& map, float x, float y) {
    for (ObjectIndex i : map.MapObjectOrder) {
        const MapObject& o = map.MapObjects[size_t(i)];
        const float right = o.X + 25;
        const float bottom = o.Y + 25;
        if (o.X < x && x <= right && o.Y < y && y <= bottom) return i;
    }
    return 0;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace ironfield
