#include "render/text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "render/blend_lanes.h"
#include "render/coords.h"
#include "render/raster.h"

namespace ironfield {

namespace {

// The rendered coverage of the string, from the cache or freshly from the
// platform. A string the platform cannot render is kept as an empty mask, so it
// is not asked for again every frame.
const AlphaMask& Rasterise(TextCache& cache, std::string_view text, int16_t size, std::string_view font, bool bold) {
    std::string& key = cache.key;
    key.assign(font);
    key += '\x1f';
    key += std::to_string(size);
    key += bold ? 'b' : 'r';
    key += '\x1f';
    key += text;
    if (auto hit = cache.entries.find(key); hit != cache.entries.end()) {
        cache.order.splice(cache.order.begin(), cache.order, hit->second.where);
        return hit->second.mask;
    }
    AlphaMask mask;
    // A mask bigger than any surface, or whose bytes do not match its size, is refused.
    constexpr int kMaxSide = 1 << 16;
    if (!cache.platform->RenderText(FontRequest{std::string(font), size, bold}, text, mask) || mask.width < 0 ||
        mask.height < 0 || mask.width > kMaxSide || mask.height > kMaxSide ||
        mask.alpha.size() != size_t(mask.width) * size_t(mask.height)) {
        mask = AlphaMask{};
    }
    ++cache.rasterised;
    cache.order.push_front(key);
    auto& entry = cache.entries[key];
    entry.mask = std::move(mask);
    entry.where = cache.order.begin();
    return entry.mask;
}

// Drops the least recently used strings beyond the capacity.
void Trim(TextCache& cache) {
    while (cache.entries.size() > cache.capacity) {
        cache.entries.erase(cache.order.back());
        cache.order.pop_back();
    }
}

// Paints the mask in the colour at (left, top), each pixel mixed by its coverage.
void Stamp(Surface& target, const AlphaMask& mask, int32_t left, int32_t top, Color color) {
    const uint32_t pixel = ToPixel(color);
    const int x1 = std::max(0, -left), x2 = int(std::min<int64_t>(mask.width, int64_t(target.width) - left));
    const int y1 = std::max(0, -top), y2 = int(std::min<int64_t>(mask.height, int64_t(target.height) - top));
    for (int y = y1; y < y2; ++y) {
        const uint8_t* a = mask.alpha.data() + size_t(y) * size_t(mask.width);
        uint32_t* d = target.Row(top + y) + left;
        for (int x = x1; x < x2; ++x) {
            if (a[x] == 255) {
                d[x] = pixel;
            } else if (a[x] != 0) {
                d[x] = BlendPixel(d[x], pixel, a[x]);
            }
        }
    }
}

// One print; a background of 0 or more also fills the box of the text first.
void Print(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color, int32_t background,
           int16_t size, std::string_view font, bool bold) {
    int32_t left, top;
    if (!cache.platform || size <= 0 || !PixelCoord(x, left) || !PixelCoord(y, top)) return;
    const AlphaMask& mask = Rasterise(cache, text, size, font, bold);
    if (background >= 0) {
        FillRect(target, left, top, left + mask.width, top + mask.height, Color(background));
    }
    Stamp(target, mask, left, top, color);
    ++cache.prints;
    Trim(cache);
}

}  // namespace

void PrintText(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color, int16_t size,
               std::string_view font, bool bold) {
    Print(cache, target, text, x, y, color, -1, size, font, bold);
}

void DrawText(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
              int32_t background, int16_t size, std::string_view font, bool bold) {
    Print(cache, target, text, x, y, color, background, size, font, bold);
}

int ShadowOffset(int16_t size, bool bold) { return std::max(FloorInt(size / 10.0), 1) + (bold ? 1 : 0); }

void DrawTextShadowed(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
                      Color shadow, int32_t background, int16_t size, std::string_view font, bool bold) {
    const float d = float(ShadowOffset(size, bold));
    Print(cache, target, text, x + d, y + d, shadow, background, size, font, bold);
    Print(cache, target, text, x, y, color, background, size, font, bold);
}

void DrawTextOutlined(TextCache& cache, Surface& target, std::string_view text, float x, float y, Color color,
                      Color outline, int32_t background, int16_t size, std::string_view font, bool bold) {
    // A size of zero or less has nothing to print and would never end the ring.
    if (size <= 0) return;
    const float r = float(size) / 10.0f;
    const float step = 31.4159f / float(size);
    for (float t = 0.0f; t <= kTwoPi; t += step)
        Print(cache, target, text, x + r * std::sin(t), y + r * std::cos(t), outline, background, size, font, bold);
    Print(cache, target, text, x, y, color, background, size, font, bold);
}

}  // namespace ironfield
