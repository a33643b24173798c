/*
 * Paints the texture of each map kind, one colour per pixel of a square cell, with a painter
 * chosen by the kind's key. Ground painters mix tileable noise with per-pixel hashes. Transitions
 * lay one ground against another along a ragged edge on a chosen side. Objects are drawn over
 * ground, lit from the top-left and shadowed to the lower right. MakeTexture looks the key up and
 * runs Paint over every pixel.
 */
#include "textures.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "canvas.h"
#include "noise.h"

namespace ironfield::assets {

namespace {

// Light falls from the top-left on every texture, so raised things get a
// bright upper-left rim and cast their shadow to the lower right.
using Painter = std::function<Rgbf(int x, int y)>;

// This is the pixel's centre as a fraction of the cell, the coordinate at which the tiling noise
// is sampled.
float U(int x) { return (float(x) + 0.5f) / kCell; }

Surface Paint(const Painter& paint) {
    Surface s(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) s.Set(x, y, Pack(paint(x, y)));
    return s;
}

// --- Ground. Every ground painter tiles with period 25 in x and y. ---

Rgbf Grass(int x, int y) {
    float n = TileFbm(U(x), U(y), 3, 3, 11);
    Rgbf c = Mix(Rgbf{46, 84, 30}, Rgbf{78, 118, 44}, n);
    float blade = Hash(x, y, 12);
    // A pixel hash above 0.86 lightens a lone blade, and one below 0.10 darkens it.
    if (blade > 0.86f) c = Shade(c, 1.22f);
    else if (blade < 0.10f) c = Shade(c, 0.82f);
    return c;
}

Rgbf Dirt(int x, int y) {
    float n = TileFbm(U(x), U(y), 3, 3, 21);
    Rgbf c = Mix(Rgbf{96, 70, 44}, Rgbf{128, 98, 64}, n);
    float grain = Hash(x, y, 22);
    // Tests run from the top, so hashes above 0.93 become pale pebbles and only 0.80 to 0.93 are
    // lightened.
    if (grain > 0.93f) c = Rgbf{150, 136, 112};
    else if (grain > 0.80f) c = Shade(c, 1.1f);
    else if (grain < 0.08f) c = Shade(c, 0.8f);
    return c;
}

Rgbf Water(int x, int y) {
    float u = U(x), v = U(y);
    float n = TileFbm(u, v, 2, 3, 31);
    // Diagonal bands cross the cell twice along x and once along y, bent by noise. Some crest
    // pixels above 0.93 get a glint.
    float wave = std::sin(6.28318f * (2 * u + v) + 5.0f * n) * 0.5f + 0.5f;
    Rgbf c = Mix(Rgbf{28, 62, 112}, Rgbf{46, 96, 150}, 0.6f * n + 0.4f * wave);
    if (wave > 0.93f && Hash(x, y, 32) > 0.3f) c = Rgbf{110, 160, 200};
    return c;
}

Rgbf Road(int x, int y) {
    float n = TileFbm(U(x), U(y), 4, 2, 41);
    Rgbf c = Mix(Rgbf{62, 62, 64}, Rgbf{84, 84, 86}, n);
    float grit = Hash(x, y, 42);
    if (grit > 0.9f) c = Shade(c, 1.25f);
    else if (grit < 0.1f) c = Shade(c, 0.78f);
    return c;
}

// Round stones scattered on a periodic 5 x 5 lattice, one candidate each:
// returns the shading factor of the stone covering the pixel, or 0.
float Stones(int x, int y, uint32_t seed, float minRadius, float maxRadius, float density) {
    // With kCell at 25, each of the 25 lattice cells is 5 pixels square. A cell keeps its
    // candidate when the hash is at most density, and further hashes give the position and radius.
    const int lattice = 5;
    const float step = float(kCell) / lattice;
    float best = 0;
    for (int cy = 0; cy < lattice; ++cy) {
        for (int cx = 0; cx < lattice; ++cx) {
            if (Hash(cx, cy, seed) > density) continue;
            float sx = (cx + Hash(cx, cy, seed + 1)) * step;
            float sy = (cy + Hash(cx, cy, seed + 2)) * step;
            float r = minRadius + (maxRadius - minRadius) * Hash(cx, cy, seed + 3);
            // Nearest periodic copy, so stones cross the tile edge seamlessly.
            float dx = std::remainder(float(x) + 0.5f - sx, float(kCell));
            float dy = std::remainder(float(y) + 0.5f - sy, float(kCell));
            // The upper-left half of a stone, where dx + dy is negative, is lit up to 1.35; the
            // lower-right half keeps 1. A later candidate overwrites an earlier one, and 0 means
            // no stone.
            if (dx * dx + dy * dy < r * r) best = 1.0f + 0.35f * Clamp01(-(dx + dy) / (2 * r));
        }
    }
    return best;
}

Rgbf Rubble(int x, int y) {
    float n = TileFbm(U(x), U(y), 3, 3, 61);
    Rgbf c = Mix(Rgbf{36, 34, 32}, Rgbf{62, 58, 54}, n);
    float stone = Stones(x, y, 62, 1.6f, 3.2f, 0.75f);
    // The stone colour is picked per 3 x 3 pixel block, and its factor is scaled by 0.8, giving
    // shading from 0.8 to 1.08.
    if (stone > 0) c = Shade(Mix(Rgbf{104, 96, 90}, Rgbf{130, 72, 56}, Hash(x / 3, y / 3, 63) * 0.5f), stone * 0.8f);
    if (Hash(x, y, 64) > 0.95f) c = Rgbf{20, 18, 18};
    return c;
}

Rgbf Field(int x, int y) {
    // Crop rows five pixels apart, furrows between them.
    int column = x % 5;
    float n = TileFbm(U(x), U(y), 2, 3, 71);
    // Column 0 of every five is a furrow. With kCell at 25, the five-column pattern repeats
    // exactly across the cell edge.
    if (column == 0) return Mix(Rgbf{70, 54, 32}, Rgbf{88, 68, 40}, n);
    Rgbf crop = Mix(Rgbf{150, 142, 56}, Rgbf{186, 170, 78}, n);
    if (Hash(x, y, 72) > 0.8f) crop = Shade(crop, 1.15f);
    // The last column of each crop row is always shaded. Its first column is shaded on every
    // fourth pixel row, with the pattern offset by 3 per crop row so neighbours don't line up.
    if (column == 4 || ((y + x / 5 * 3) % 4 == 0 && column == 1)) crop = Shade(crop, 0.85f);
    return crop;
}

// --- Transitions. `side`: 1 top, 2 right, 3 bottom, 4 left. ---

// Distance of a pixel from the given side, and the coordinate along it.
void SideFrame(int x, int y, int side, int* depth, int* along) {
    switch (side) {
        case 1: *depth = y; *along = x; break;
        // Depth counts pixels in from the side. With side 2, the rightmost column has depth 0.
        case 2: *depth = kCell - 1 - x; *along = y; break;
        case 3: *depth = kCell - 1 - y; *along = x; break;
        default: *depth = x; *along = y; break;
    }
}

// A ragged edge: how deep the neighbouring ground reaches in at `along`.
// Periodic along the side, so neighbouring cells of the same transition join.
float EdgeDepth(int along, uint32_t seed, float base) {
    // The edge depends only on the position along the side, so every cell of one transition has
    // the same edge.
    return base + 3.0f * TileFbm(U(along), 0.5f, 3, 2, seed) + 1.5f * Hash(along, 0, seed + 1);
}

Rgbf DirtGrass(int x, int y, int side) {
    int depth, along;
    SideFrame(x, y, side, &depth, &along);
    float edge = EdgeDepth(along, 81, 5.0f);
    // The named side is grass up to a pixel short of the edge. Next comes a pixel band where a
    // hash picks grass or darkened dirt, then two pixels of dirt flecked with grass.
    if (depth < edge - 1) return Grass(x, y);
    if (depth < edge) return Hash(x, y, 82) > 0.5f ? Grass(x, y) : Shade(Dirt(x, y), 0.85f);
    Rgbf c = Dirt(x, y);
    if (depth < edge + 2 && Hash(x, y, 83) > 0.6f) c = Shade(Grass(x, y), 0.9f);
    return c;
}

Rgbf DirtTufts(int x, int y) {
    float n = TileFbm(U(x), U(y), 3, 3, 84);
    if (n > 0.62f) return Grass(x, y);
    if (n > 0.56f && Hash(x, y, 85) > 0.5f) return Grass(x, y);
    return Dirt(x, y);
}

Rgbf WaterDirt(int x, int y, int side) {
    int depth, along;
    SideFrame(x, y, side, &depth, &along);
    float edge = EdgeDepth(along, 91, 4.0f);
    // The named side is dirt; two pixels of wet bank lead to a foam line about a pixel wide, then
    // open water.
    if (depth < edge - 2) return Dirt(x, y);
    if (depth < edge) return Shade(Dirt(x, y), 0.7f);  // wet bank
    if (depth < edge + 1.2f) return Rgbf{128, 168, 196};  // foam at the waterline
    return Water(x, y);
}

// --- Objects standing on the ground. ---

Rgbf Wall(int x, int y) {
    float n = TileFbm(U(x), U(y), 4, 2, 101);
    Rgbf c = Mix(Rgbf{112, 112, 108}, Rgbf{140, 140, 134}, n);
    if (Hash(x, y, 102) > 0.9f) c = Shade(c, 0.85f);
    // Edge is the distance to the nearest cell border: 0 is the outline, and 1 and 2 are the
    // bevel.
    int edge = std::min(std::min(x, y), std::min(kCell - 1 - x, kCell - 1 - y));
    if (edge == 0) return Rgbf{44, 44, 44};
    // The test x < kCell - 1 - y picks the upper-left triangle, which faces the light; the
    // lower-right bevel is shaded.
    if (edge <= 2) return (x < kCell - 1 - y) ? Shade(c, 1.3f) : Shade(c, 0.6f);
    // A bolt in each corner of the block.
    int cx = x < kCell / 2 ? 5 : kCell - 6, cy = y < kCell / 2 ? 5 : kCell - 6;
    // Each bolt is a five-pixel diamond, with its two upper-left pixels lit and the other three
    // dark.
    if (std::abs(x - cx) + std::abs(y - cy) <= 1) return x + y <= cx + cy - 1 ? Rgbf{180, 180, 176} : Rgbf{70, 70, 70};
    return c;
}

Rgbf Brick(int x, int y) {
    // Four courses in running bond; odd courses shift by half a brick.
    int course = y * 4 / kCell;
    int courseTop = (course * kCell + 3) / 4;
    int shift = (course % 2) * kCell / 4;
    int sx = (x + shift) % kCell;
    int brick = sx * 2 / kCell;
    int brickLeft = (brick * kCell + 1) / 2;
    if (y == courseTop || sx == brickLeft) return Rgbf{96, 88, 80};
    float tone = Hash(brick + 2 * ((x + shift) / kCell), course, 111);
    Rgbf c = Mix(Rgbf{132, 52, 36}, Rgbf{168, 76, 50}, tone);
    c = Shade(c, 0.9f + 0.2f * Hash(x, y, 112));
    if (y == courseTop + 1) c = Shade(c, 1.18f);
    if (sx == brickLeft + 1) c = Shade(c, 1.1f);
    return c;
}

Rgbf Wood(int x, int y) {
    // A wooden crate seen from above: a frame, three planks, a diagonal brace.
    float grain = TileFbm(U(x) * 0.25f, U(y), 1, 3, 121);
    Rgbf plank = Mix(Rgbf{130, 90, 48}, Rgbf{168, 122, 70}, grain);
    int edge = std::min(std::min(x, y), std::min(kCell - 1 - x, kCell - 1 - y));
    if (edge == 0) return Rgbf{52, 34, 18};
    if (edge <= 3) {
        Rgbf frame = Shade(plank, 0.78f);
        if (edge == 1) frame = (x < kCell - 1 - y) ? Shade(frame, 1.25f) : Shade(frame, 0.7f);
        // Nails sit in the frame's four corners, two pixels in.
        if ((x == 2 || x == kCell - 3) && (y == 2 || y == kCell - 3)) frame = Rgbf{40, 36, 32};
        return frame;
    }
    // The brace runs from (4, 4) to (21, 21). Pixels within 1.6 of it are its face, and those up
    // to 2.2 are its dark outline.
    float brace = SegmentDistance({float(x) + 0.5f, float(y) + 0.5f}, {4, 4}, {21, 21});
    if (brace < 1.6f) return Shade(plank, 0.8f);
    if (brace < 2.2f) return Rgbf{70, 46, 24};
    // With kCell at 25, interior rows run from 4 to 20, so the gaps fall on rows 9 and 15, leaving
    // three planks.
    if ((y - 4) % 6 == 5) return Rgbf{70, 46, 24};  // gaps between planks
    return plank;
}

// Soft shadow of a shape cast onto the ground to the lower right.
Rgbf WithShadow(Rgbf ground, bool shaded) { return shaded ? Shade(ground, 0.6f) : ground; }

Rgbf Bush(int x, int y) {
    Pt p{float(x) + 0.5f, float(y) + 0.5f};
    // A clump of leafy balls.
    const Pt centres[] = {{12.5f, 12.5f}, {7.5f, 8.5f}, {17.5f, 8}, {7, 17}, {17, 17.5f}, {12.5f, 5}, {12, 20}, {4.5f, 12.5f}, {20.5f, 12.5f}};
    const float radii[] = {7, 5, 5, 5, 5, 4, 4, 3.5f, 3.5f};
    int top = -1;
    float topDepth = 0;
    bool shadow = false;
    for (int i = 0; i < 9; ++i) {
        float d = std::hypot(p.x - centres[i].x, p.y - centres[i].y);
        // Later balls in the list cover earlier ones. topDepth is the pixel's distance from the
        // covering ball's centre as a fraction of its radius.
        if (d < radii[i]) { top = i; topDepth = d / radii[i]; }
        // Each ball, moved two pixels right and down, marks its shadow on the grass.
        if (std::hypot(p.x - 2 - centres[i].x, p.y - 2 - centres[i].y) < radii[i]) shadow = true;
    }
    if (top < 0) return WithShadow(Grass(x, y), shadow);
    // Brightness falls from the covering ball's upper-left toward its lower right and dims toward
    // its rim.
    float lit = Clamp01(0.5f - ((p.x - centres[top].x) + (p.y - centres[top].y)) / (2.5f * radii[top]));
    Rgbf c = Mix(Rgbf{22, 62, 18}, Rgbf{70, 136, 44}, lit * (1.0f - 0.5f * topDepth));
    float leaf = Hash(x, y, 131);
    if (leaf > 0.85f) c = Shade(c, 1.3f);
    else if (leaf < 0.12f) c = Shade(c, 0.7f);
    return c;
}

Rgbf Stop(int x, int y) {
    // A low concrete kerb around dark ground hatched with warning stripes.
    int edge = std::min(std::min(x, y), std::min(kCell - 1 - x, kCell - 1 - y));
    float n = TileFbm(U(x), U(y), 4, 2, 141);
    if (edge <= 2) {
        Rgbf kerb = Mix(Rgbf{96, 96, 92}, Rgbf{120, 120, 114}, n);
        if (edge == 0) return Rgbf{40, 40, 40};
        // On the upper-left sides the outer bevel row is lit and the inner row shaded; the
        // lower-right sides are the reverse.
        return (edge == 1) == (x < kCell - 1 - y) ? Shade(kerb, 1.2f) : Shade(kerb, 0.8f);
    }
    Rgbf ground = Mix(Rgbf{30, 30, 30}, Rgbf{44, 42, 40}, n);
    // Diagonal stripes take two of every seven values of x + y.
    if ((x + y) % 7 < 2) return Mix(Rgbf{150, 130, 50}, ground, 0.35f);
    return ground;
}

Rgbf SpawnFlag(int x, int y, Rgbf cloth) {
    Rgbf ground = Grass(x, y);
    float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Trampled ground around the pole.
    float base = std::hypot((px - 8) * 0.8f, py - 21);
    // Dirt fades into grass within radius 5 around (8, 21). Scaling x by 0.8 widens the patch to
    // 6.25 pixels across.
    if (base < 5) ground = Mix(Dirt(x, y), ground, base / 5);
    // The pole.
    if (x >= 7 && x <= 8 && y >= 3 && y <= 21) return x == 7 ? Rgbf{210, 206, 196} : Rgbf{120, 116, 108};
    if (x >= 6 && x <= 9 && y >= 21 && y <= 22) return Rgbf{60, 56, 50};
    // The cloth waves: its rows shift with a sine along the pole.
    float wave = std::sin((px - 9) * 0.6f) * 1.5f;
    float clothTop = 3 + wave, clothBottom = 12 + wave;
    if (px > 9 && px < 21 && py > clothTop && py < clothBottom) {
        float lit = 0.8f + 0.35f * std::cos((px - 9) * 0.6f);
        Rgbf c = Shade(cloth, lit);
        if (py < clothTop + 1) c = Shade(c, 1.15f);
        return c;
    }
    // Shadow of pole and cloth to the lower right.
    bool shadow = (x == 9 && y >= 6 && y <= 22) ||
                  (px > 11 && px < 23 && py > clothTop + 3 && py < clothBottom + 3);
    return WithShadow(ground, shadow);
}

Rgbf Sandbags(int x, int y) {
    // Three staggered rows of bags, each a rounded pillow shape.
    float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Rows are kCell / 3 pixels tall, and odd rows move by half a bag, 6.25 of its 12.5 pixels.
    int row = y * 3 / kCell;
    float rowTop = float(row * kCell) / 3.0f;
    float h = float(kCell) / 3.0f;
    float shift = row % 2 ? 6.25f : 0.0f;
    float bx = std::fmod(px + shift, 12.5f);
    float cx = bx - 6.25f, cy = py - rowTop - h / 2;
    // The bag shape is a superellipse of exponent 3, between an ellipse and a rectangle. A d above
    // 1 is the gap between bags, and the half-width of 6 leaves about half a pixel between
    // neighbours.
    float d = std::pow(std::pow(std::fabs(cx) / 6.0f, 3.0f) + std::pow(std::fabs(cy) / (h / 2 - 0.3f), 3.0f), 1.0f / 3.0f);
    if (d > 1.0f) return Rgbf{70, 62, 44};
    float lit = Clamp01(0.55f - 0.5f * (cx / 6.0f + cy / (h / 2)));
    Rgbf c = Mix(Rgbf{120, 104, 70}, Rgbf{200, 182, 130}, lit * (1.1f - 0.4f * d));
    if (Hash(x, y, 151) > 0.85f) c = Shade(c, 0.9f);
    if (std::fabs(cx) < 0.5f && std::fabs(cy) < h / 2 - 1) c = Shade(c, 0.8f);  // the tie seam
    return c;
}

Rgbf Barrels(int x, int y) {
    Rgbf ground = Dirt(x, y);
    float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const Pt centres[] = {{7, 7}, {18, 7.5f}, {7.5f, 18}, {18, 18}};
    const float r = 5.4f;
    bool shadow = false;
    // The first barrel containing the pixel decides its colour, checked from the rim inward. Only
    // ground outside every barrel takes shadow, cast by discs shifted 1.5 pixels right and down.
    for (const Pt& c : centres) {
        float d = std::hypot(px - c.x, py - c.y);
        if (d < r) {
            float dx = (px - c.x) / r, dy = (py - c.y) / r;
            if (d > r - 1.0f) return Rgbf{70, 20, 14};             // rolled rim
            if (std::fabs(d - r * 0.55f) < 0.5f) return Rgbf{110, 30, 22};  // lid ring
            if (std::hypot(px - c.x - 1.8f, py - c.y + 1.5f) < 1.0f) return Rgbf{60, 56, 50};  // bung
            float lit = Clamp01(0.6f - 0.6f * (dx + dy));
            return Mix(Rgbf{140, 34, 24}, Rgbf{220, 80, 56}, lit);
        }
        if (std::hypot(px - c.x - 1.5f, py - c.y - 1.5f) < r) shadow = true;
    }
    return WithShadow(ground, shadow);
}

Rgbf BasePad(int x, int y) {
    // A concrete pad with a yellow ring and a star: the point to hold.
    float px = float(x) + 0.5f - 12.5f, py = float(y) + 0.5f - 12.5f;
    float n = TileFbm(U(x), U(y), 4, 2, 161);
    Rgbf concrete = Mix(Rgbf{96, 96, 92}, Rgbf{118, 118, 112}, n);
    if (x == 0 || y == 0) concrete = Shade(concrete, 1.2f);
    if (x == kCell - 1 || y == kCell - 1) concrete = Shade(concrete, 0.7f);
    float d = std::hypot(px, py);
    // The ring spans radii 9.2 to 11.4 around the cell's centre.
    if (d > 9.2f && d < 11.4f) return Rgbf{224, 184, 40};
    // A five-pointed star: radius swings between 3 and 7.5 with the angle.
    float angle = std::atan2(px, -py);
    float sector = std::fmod(angle + 6.28318f, 6.28318f / 5) / (6.28318f / 5);
    // Within each 72-degree sector the reach is 7.5 at the edges, which form the points, and 3 at
    // the middle. A pixel straight above the centre lands on a point.
    float reach = 3.0f + 4.5f * std::fabs(1.0f - 2.0f * sector);
    if (d < reach) return Rgbf{224, 184, 40};
    return concrete;
}

const std::map<std::string, Painter>& Painters() {
    // The table is built on first use. Both flags share one painter with their own cloth colour,
    // and the transitions bind sides 1 (top) to 4 (left).
    static const std::map<std::string, Painter> painters = {
        {"wall_1", Wall},
        {"brick_1", Brick},
        {"wood_1", Wood},
        {"grass_1", Grass},
        {"dirt_1", Dirt},
        {"crash_1", Rubble},
        {"water_1", Water},
        {"road_1", Road},
        {"bush_1", Bush},
        {"stop_1", Stop},
        {"agro_1", Field},
        {"spawn_green_1", [](int x, int y) { return SpawnFlag(x, y, Rgbf{44, 190, 60}); }},
        {"spawn_red_1", [](int x, int y) { return SpawnFlag(x, y, Rgbf{210, 40, 36}); }},
        {"bags_1", Sandbags},
        {"barrels_1", Barrels},
        {"base_1", BasePad},
        {"dirt_grass_1", [](int x, int y) { return DirtGrass(x, y, 1); }},
        {"dirt_grass_2", [](int x, int y) { return DirtGrass(x, y, 2); }},
        {"dirt_grass_3", [](int x, int y) { return DirtGrass(x, y, 3); }},
        {"dirt_grass_4", [](int x, int y) { return DirtGrass(x, y, 4); }},
        {"dirt_grass_5", DirtTufts},
        {"water_dirt_1", [](int x, int y) { return WaterDirt(x, y, 1); }},
        {"water_dirt_2", [](int x, int y) { return WaterDirt(x, y, 2); }},
        {"water_dirt_3", [](int x, int y) { return WaterDirt(x, y, 3); }},
        {"water_dirt_4", [](int x, int y) { return WaterDirt(x, y, 4); }},
    };
    return painters;
}

}  // namespace

const std::vector<std::string>& KindKeys() {
    // These are the same 25 keys as the painter table, so each has a painter.
    static const std::vector<std::string> keys = {
        "wall_1",        "brick_1",      "wood_1",       "grass_1",      "dirt_1",
        "crash_1",       "water_1",      "road_1",       "bush_1",       "stop_1",
        "agro_1",        "spawn_green_1", "spawn_red_1", "bags_1",       "barrels_1",
        "base_1",        "dirt_grass_1", "dirt_grass_2", "dirt_grass_3", "dirt_grass_4",
        "dirt_grass_5",  "water_dirt_1", "water_dirt_2", "water_dirt_3", "water_dirt_4"};
    return keys;
}

Surface MakeTexture(const std::string& key) {
    auto it = Painters().find(key);
    if (it == Painters().end()) throw std::invalid_argument("no texture for kind key " + key);
    return Paint(it->second);
}

}  // namespace ironfield::assets
