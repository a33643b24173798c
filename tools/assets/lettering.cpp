/*
 * Lays text out as line segments in pixel space from a fixed glyph table drawn in a 6-unit-tall
 * box, and measures signed distance to those segments. LayOut moves a pen by each glyph's width
 * plus kGap, scales unit coordinates by height / 6 and offsets them by (x, y). MeasureText uses
 * the same advance, so the two widths agree.
 */
#include "lettering.h"

#include <limits>
#include <map>
#include <stdexcept>

namespace ironfield::assets {

namespace {

// Glyphs live in a box 6 units tall; strokes are 1.3 units wide and their
// centre lines are inset by half of that, so each glyph fills its box.
constexpr float kUnits = 6.0f;
constexpr float kStroke = 1.3f;
constexpr float kGap = 0.8f;

struct Glyph {
    float width;
    std::vector<std::pair<Pt, Pt>> strokes;
};

const std::map<char, Glyph>& Glyphs() {
    // c is half a stroke; t, b and m are the top, bottom and middle centre lines; l and r are
    // inset by c from the sides of a 4-unit glyph.
    constexpr float c = kStroke / 2, t = c, b = kUnits - c, m = kUnits / 2;
    constexpr float w = 4.0f, l = c, r = w - c;
    // Built once, on the first call.
    static const std::map<char, Glyph> glyphs = {
        {'I', {kStroke, {{{c, t}, {c, b}}}}},
        {'R', {w, {{{l, t}, {l, b}}, {{l, t}, {r, t}}, {{r, t}, {r, m}}, {{l, m}, {r, m}}, {{l + 1.2f, m}, {r, b}}}}},
        {'O', {w, {{{l, t}, {l, b}}, {{l, t}, {r, t}}, {{r, t}, {r, b}}, {{l, b}, {r, b}}}}},
        {'N', {w, {{{l, t}, {l, b}}, {{r, t}, {r, b}}, {{l, t}, {r, b}}}}},
        {'F', {3.6f, {{{l, t}, {l, b}}, {{l, t}, {3.6f - c, t}}, {{l, m}, {3.0f - c, m}}}}},
        {'E', {3.6f, {{{l, t}, {l, b}}, {{l, t}, {3.6f - c, t}}, {{l, m}, {3.0f - c, m}}, {{l, b}, {3.6f - c, b}}}}},
        {'L', {3.6f, {{{l, t}, {l, b}}, {{l, b}, {3.6f - c, b}}}}},
        {'D', {w, {{{l, t}, {l, b}}, {{l, t}, {r - 1, t}}, {{r - 1, t}, {r, t + 1}}, {{r, t + 1}, {r, b - 1}},
                   {{r, b - 1}, {r - 1, b}}, {{r - 1, b}, {l, b}}}}},
    };
    return glyphs;
}

const Glyph& GlyphOf(char ch) {
    auto it = Glyphs().find(ch);
    // Only the listed capitals exist, so spaces and lower case throw here.
    if (it == Glyphs().end()) throw std::invalid_argument(std::string("no glyph for ") + ch);
    return it->second;
}

}  // namespace

float Lettering::Distance(Pt p) const {
    float best = std::numeric_limits<float>::max();
    // With no strokes, best stays at the float maximum, so every point counts as outside.
    for (const auto& [a, b] : strokes) best = std::min(best, SquareStrokeDistance(p, a, b));
    return best - halfWidth;
}

float MeasureText(const std::string& text, float height) {
    float units = 0;
    for (char ch : text) units += GlyphOf(ch).width + kGap;
    // The gap after the last glyph is not part of the width; empty text measures 0.
    if (!text.empty()) units -= kGap;
    // For example, "IR" at height 60 is 1.3 + 0.8 + 4 = 6.1 units, times 60 / 6, giving 61 pixels.
    return units * height / kUnits;
}

Lettering LayOut(const std::string& text, float x, float y, float height) {
    Lettering out;
    float scale = height / kUnits;
    // At height 60 the scale is 10, so the half width is 0.65 * 10 = 6.5 pixels.
    out.halfWidth = kStroke / 2 * scale;
    out.height = height;
    out.width = MeasureText(text, height);
    float pen = 0;
    for (char ch : text) {
        const Glyph& g = GlyphOf(ch);
        for (const auto& [a, b] : g.strokes) {
            // The pen is in glyph units and is scaled together with each point, so kGap also
            // scales with the height.
            out.strokes.push_back({{x + (pen + a.x) * scale, y + a.y * scale}, {x + (pen + b.x) * scale, y + b.y * scale}});
        }
        pen += g.width + kGap;
    }
    return out;
}

}  // namespace ironfield::assets
