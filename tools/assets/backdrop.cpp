#include "backdrop.h"

#include <cmath>
#include <vector>

#include "canvas.h"
#include "noise.h"
#include "tank_shape.h"

namespace ironfield::assets {

namespace {

constexpr int kWidth = 1440;
constexpr int kHeight = 900;

// Height of a ridge line at x: a fractal profile around `base`.
float Ridge(float x, float base, float amplitude, int frequency, uint32_t seed) {
    return base - amplitude * TileFbm(x / kWidth, 0.5f, frequency, 4, seed);
}

Rgbf Sky(int x, int y) {
    float v = float(y) / 560.0f;
    Rgbf c = Mix(Rgbf{4, 8, 16}, Rgbf{26, 38, 54}, v * v);
    // Long, soft cloud bands.
    float cloud = TileFbm(float(x) / kWidth, float(y) / kHeight * 3.0f, 3, 5, 501);
    c = Mix(c, Rgbf{40, 50, 64}, SmoothStep(0.55f, 0.8f, cloud) * 0.5f);
    // A pale moon to the upper right with a faint halo.
    float d = std::hypot(float(x) - 1190, float(y) - 150);
    if (d < 34) {
        float crater = TileFbm(float(x) / 68, float(y) / 68, 3, 3, 502);
        return Mix(Rgbf{150, 160, 170}, Rgbf{200, 208, 214}, crater);
    }
    c = c + Rgbf{20, 26, 34} * std::exp(-(d - 34) / 90.0f);
    // A few dim stars where the clouds are thin.
    if (Hash(x, y, 503) > 0.9992f && cloud < 0.5f) c = Rgbf{120, 130, 150};
    return c;
}

struct Layer {
    float base, amplitude;
    int frequency;
    uint32_t seed;
    Rgbf colour;
};

}  // namespace

Surface MakeBackdrop() {
    Surface s(kWidth, kHeight);
    const Layer layers[] = {
        {540, 110, 3, 511, {18, 26, 36}},
        {610, 80, 4, 512, {13, 19, 26}},
        {700, 60, 2, 513, {9, 13, 16}},
    };
    // Tanks standing on the middle ridge, small and black against the haze.
    struct Silhouette {
        float x, scale;
        bool facingRight;
    };
    const Silhouette tanks[] = {{230, 0.55f, true}, {340, 0.45f, true}, {1230, 0.5f, false}};
    std::vector<float> ridge[3];
    for (int i = 0; i < 3; ++i) {
        ridge[i].resize(kWidth);
        for (int x = 0; x < kWidth; ++x)
            ridge[i][x] = Ridge(float(x), layers[i].base, layers[i].amplitude, layers[i].frequency, layers[i].seed);
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgbf c = Sky(x, y);
            for (int i = 0; i < 3; ++i) {
                float depth = float(y) - ridge[i][x];
                if (depth < 0) {
                    // Mist hangs just above each ridge.
                    c = Mix(c, Rgbf{34, 46, 60}, 0.35f * std::exp(depth / 30.0f) * (i == 0 ? 1.0f : 0.5f));
                    continue;
                }
                float grain = TileFbm(float(x) / kWidth * 8, float(y) / kHeight * 8, 4, 3, 520 + static_cast<uint32_t>(i));
                c = Shade(layers[i].colour, 0.8f + 0.4f * grain);
            }
            for (const Silhouette& t : tanks) {
                float gx = t.x;
                float groundY = ridge[1][static_cast<int>(gx)] + 4;
                Pt p{t.facingRight ? float(x) : 2 * gx - float(x), float(y)};
                if (float(y) < ridge[1][x] + 6 && TankPartAt(p, {gx, groundY}, t.scale) != TankPart::None) c = Rgbf{6, 8, 10};
            }
            // Craters and ruts in the dark foreground.
            if (float(y) > ridge[2][x]) {
                float pit = TileFbm(float(x) / kWidth * 2, float(y) / kHeight * 4, 4, 2, 530);
                c = Shade(c, 1.0f - 0.4f * SmoothStep(0.62f, 0.75f, pit));
            }
            // Vignette towards the corners keeps the eye on the menu.
            float vx = (float(x) - kWidth / 2.0f) / (kWidth / 2.0f), vy = (float(y) - kHeight / 2.0f) / (kHeight / 2.0f);
            c = Shade(c, 1.0f - 0.45f * Clamp01((vx * vx + vy * vy) - 0.3f));
            s.Set(x, y, Pack(c));
        }
    }
    return s;
}

}  // namespace ironfield::assets
