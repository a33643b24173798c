/*
 * Holds stateless painting helpers for the asset generator: clamped easing and linear colour
 * mixing, packing float colours into 0xRRGGBB pixels, distances to segments, an even-odd polygon
 * test, and a 4 x 4 Bayer dither threshold.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace ironfield::assets {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float SmoothStep(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Rgbf Mix(Rgbf a, Rgbf b, float t) { return a * (1.0f - t) + b * t; }

// Rounds and clamps one channel, so 300 becomes 255, -4 becomes 0 and 127.5 becomes 128.
static uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

uint32_t Pack(Rgbf c) { return (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b); }

Rgbf Unpack(uint32_t pixel) {
    return {float((pixel >> 16) & 255), float((pixel >> 8) & 255), float(pixel & 255)};
}

float SegmentDistance(Pt p, Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // Projects p onto ab and clamps the result to the segment; a zero-length segment gives the
    // distance to a.
    float t = len2 > 0 ? Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

float SquareStrokeDistance(Pt p, Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::hypot(dx, dy);
    if (len == 0) return std::max(std::fabs(p.x - a.x), std::fabs(p.y - a.y));
    float ux = dx / len, uy = dy / len;
    float along = (p.x - a.x) * ux + (p.y - a.y) * uy;
    float across = std::fabs((p.x - a.x) * -uy + (p.y - a.y) * ux);
    // This is negative between the ends and positive by the overshoot past either end.
    float past = std::max(-along, along - len);
    return std::max(across, past);
}

bool InsidePolygon(const std::vector<Pt>& poly, Pt p) {
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is counted; an empty polygon
    // skips the loop and returns false.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt& a = poly[i];
        const Pt& b = poly[j];
        // The straddle test means a.y never equals b.y when the division runs.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float DitherThreshold(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Adding 0.5 keeps thresholds inside (0, 1): 0 gives 1/32 and 15 gives 31/32.
    return (float(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
}

}  // namespace ironfield::assets
