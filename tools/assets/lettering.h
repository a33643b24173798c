#pragma once
// A blocky stencil-like face for the game's name, drawn from straight strokes
// with square ends. Only the capitals the logos need are defined.
#include <string>
#include <vector>

#include "canvas.h"

namespace ironfield::assets {

// Placed text: strokes in pixels, ready to be measured against.
struct Lettering {
    std::vector<std::pair<Pt, Pt>> strokes;
    float halfWidth = 0;  // half the stroke width, pixels
    float width = 0, height = 0;

    // Signed distance from the stroke edge (negative inside a stroke).
    float Distance(Pt p) const;
};

// Lays `text` out with its top-left corner at (x, y) and capital height
// `height` pixels. Characters without a glyph are an error.
Lettering LayOut(const std::string& text, float x, float y, float height);

// Width in pixels that LayOut would give.
float MeasureText(const std::string& text, float height);

}  // namespace ironfield::assets
