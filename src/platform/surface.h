#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ironfield {

// A picture in memory: 32-bit pixels 0x00RRGGBB, rows top to bottom, no padding.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    void Resize(int w, int h, uint32_t fill = 0) {
        width = w;
        height = h;
        pixels.assign(size_t(w) * size_t(h), fill);
    }
    uint32_t* Row(int y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void Set(int x, int y, uint32_t p) { pixels[size_t(y) * size_t(width) + size_t(x)] = p; }
};

// Coverage of rendered text, one byte per pixel (0 none, 255 full).
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

}  // namespace ironfield
