#pragma once
// Text through a cache of rasterised strings: a label drawn every frame is
// rasterised once and then only stamped.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/color.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace ironfield {

struct TextCache {
    Platform* platform = nullptr;
    size_t capacity = 2048;  // strings kept; the least recently used go first
    std::list<std::string> order;
    struct Entry {
        AlphaMask mask;
        std::list<std::string>::iterator where;
    };
    std::unordered_map<std::string, Entry> entries;
    // Counters for tests and benchmarks.
    uint64_t prints = 0;      // strings stamped onto a surface
    uint64_t rasterised = 0;  // strings the platform had to render
    std::string key;          // reused for lookups so a cache hit allocates nothing
};

// One print of the text with its top-left at (x, y); only the glyphs are painted.
void PrintText(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color, int16_t size,
               std::string_view font, bool bold);

// The three text styles. The background colour is ignored when negative (every caller passes -1).
void DrawText(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
              int32_t background, int16_t size, std::string_view font, bool bold);
void DrawTextShadowed(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
                      Color shadow, int32_t background, int16_t size, std::string_view font, bool bold);
void DrawTextOutlined(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
                      Color outline, int32_t background, int16_t size, std::string_view font, bool bold);

// Shadow offset of DrawTextShadowed: floor(size / 10), at least 1, plus 1 when bold.
int ShadowOffset(int16_t size, bool bold);

}  // namespace ironfield
