#pragma once
// Small painting kit for the asset generator: float colours, packing into
// surface pixels, and the distance helpers the shapes are built from.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace ironfield::assets {

struct Rgbf {
    float r = 0, g = 0, b = 0;
};

inline Rgbf operator+(Rgbf a, Rgbf b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgbf operator*(Rgbf a, float k) { return {a.r * k, a.g * k, a.b * k}; }

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);
Rgbf Mix(Rgbf a, Rgbf b, float t);
// Brightens (k > 1) or darkens (k < 1) a colour.
inline Rgbf Shade(Rgbf c, float k) { return c * k; }

uint32_t Pack(Rgbf c);
Rgbf Unpack(uint32_t pixel);

struct Pt {
    float x = 0, y = 0;
};

// Euclidean distance from p to the segment ab (round ends).
float SegmentDistance(Pt p, Pt a, Pt b);
// Distance to a stroke of the segment ab with square ends: the larger of the
// distance across the stroke and the overshoot past its ends.
float SquareStrokeDistance(Pt p, Pt a, Pt b);
// Even-odd rule.
bool InsidePolygon(const std::vector<Pt>& poly, Pt p);

// A picture drawn through a mask: the mask is white where the picture is
// transparent and black where it is opaque; the image is black wherever the
// mask is white, so AND-mask-then-OR-image composes it over anything.
struct MaskedPicture {
    Surface image;
    Surface mask;
    MaskedPicture(int w, int h) : image(w, h, 0), mask(w, h, 0xFFFFFF) {}
    void SetOpaque(int x, int y, uint32_t pixel) {
        mask.Set(x, y, 0);
        image.Set(x, y, pixel);
    }
};

// The 4 x 4 ordered-dither threshold of a pixel, in (0, 1): lets hard-edged
// masks fade a picture by thinning it out.
float DitherThreshold(int x, int y);

}  // namespace ironfield::assets
