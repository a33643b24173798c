#include "effects.h"

#include <cmath>

#include "canvas.h"
#include "noise.h"
#include "textures.h"

namespace ironfield::assets {

namespace {

constexpr int kSprite = 64;
constexpr uint32_t kWhite = 0xFFFFFF;

// Keeps the top `bits` bits of each channel.
uint32_t HighBits(int bits) {
    uint32_t channel = (0xFFu << (8 - bits)) & 0xFFu;
    return channel << 16 | channel << 8 | channel;
}

// Darker of two AND levels.
uint32_t Darker(uint32_t a, uint32_t b) { return a & b; }

// One crack: a jagged walk from near the centre outwards. The walk only
// depends on its index, so a heavier stage repeats the cracks of the
// lighter ones and grows them further.
void DrawCrack(Surface& s, int index, int length, uint32_t level) {
    float x = 12.5f + (Hash(index, 0, 201) - 0.5f) * 8;
    float y = 12.5f + (Hash(index, 1, 201) - 0.5f) * 8;
    float heading = Hash(index, 2, 201) * 6.28318f;
    for (int step = 0; step < length; ++step) {
        heading += (Hash(index, 10 + step, 202) - 0.5f) * 1.4f;
        x += std::sin(heading);
        y += std::cos(heading);
        int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
        if (px < 0 || py < 0 || px >= kCell || py >= kCell) return;
        s.Set(px, py, Darker(s.At(px, py), level));
        // A fainter fringe beside the crack.
        int fx = px + (step % 2), fy = py + 1 - (step % 2);
        if (fx < kCell && fy < kCell) s.Set(fx, fy, Darker(s.At(fx, fy), HighBits(3)));
    }
}

}  // namespace

Surface MakeDamageOverlay(int stage) {
    Surface s(kCell, kCell, kWhite);
    // Scorch: a soft, blotchy darkening around the centre that spreads with
    // the stage; its levels are high-bit runs so the AND only darkens.
    float reach = 3.0f + 2.4f * float(stage);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            float d = std::hypot(float(x) + 0.5f - 12.5f, float(y) + 0.5f - 12.5f);
            float blot = TileFbm((float(x) + 0.5f) / kCell, (float(y) + 0.5f) / kCell, 3, 2, 203);
            float heat = Clamp01(1.0f - d / reach + (blot - 0.5f) * 0.8f) * (0.25f + 0.15f * float(stage));
            int keep = 8 - static_cast<int>(std::floor(heat * 8.0f + DitherThreshold(x, y)));
            if (keep < 8) s.Set(x, y, HighBits(keep < 1 ? 1 : keep));
        }
    }
    int cracks = 1 + stage;
    int length = 4 + 3 * stage;
    uint32_t level = stage >= 3 ? 0u : HighBits(1);
    for (int i = 0; i < cracks; ++i) DrawCrack(s, i, length, level);
    return s;
}

namespace {

void Finish(MaskedPicture& f, int x, int y, bool opaque, Rgbf colour) {
    if (opaque) f.SetOpaque(x, y, Pack(colour));
}

// Distance from the centre, roughened by angle-dependent noise so that the
// cloud has lobes instead of a perfect circle.
float Lumpy(float dx, float dy, uint32_t seed, float roughness) {
    float angle = std::atan2(dy, dx);
    float lobes = TileFbm((angle + 3.14159f) / 6.28318f, 0.5f, 6, 2, seed);
    return std::hypot(dx, dy) * (1.0f + roughness * (lobes - 0.5f));
}

}  // namespace

MaskedPicture MakeExplosionFrame(int frame) {
    MaskedPicture f(kSprite, kSprite);
    float t = float(frame) / float(kExplosionFrames - 1);
    // The fireball swells fast, then the smoke keeps spreading slowly.
    float radius = 6.0f + 20.0f * std::sqrt(Clamp01(t / 0.4f)) + 5.0f * t;
    float heat = 1.0f - SmoothStep(0.15f, 0.7f, t);  // fire gives way to smoke
    float opacity = 1.0f - 0.85f * SmoothStep(0.45f, 1.0f, t);  // thins out to wisps
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
            float r = Lumpy(dx, dy, 301 + static_cast<uint32_t>(frame / 3), 0.5f);
            float density = 1.0f - r / radius;
            float puff = TileFbm((float(x) + frame * 0.7f) / kSprite, (float(y) - frame * 1.3f) / kSprite, 4, 3, 302);
            density += (puff - 0.5f) * 0.5f;
            bool opaque = density > 0 && SmoothStep(0.0f, 0.25f, density) * opacity > DitherThreshold(x, y);
            float fire = Clamp01(density * 1.6f) * heat;
            Rgbf smoke = Mix(Rgbf{40, 36, 34}, Rgbf{96, 90, 84}, puff);
            Rgbf flame = fire > 0.75f ? Mix(Rgbf{255, 200, 60}, Rgbf{255, 250, 200}, (fire - 0.75f) * 4)
                         : fire > 0.4f ? Mix(Rgbf{230, 90, 20}, Rgbf{255, 200, 60}, (fire - 0.4f) / 0.35f)
                                       : Mix(smoke, Rgbf{230, 90, 20}, fire / 0.4f);
            Finish(f, x, y, opaque, flame);
        }
    }
    // Sparks thrown outwards during the first half.
    if (t < 0.6f) {
        for (int i = 0; i < 14; ++i) {
            float angle = Hash(i, 0, 303) * 6.28318f;
            float reach = radius + 2 + (8 + 10 * Hash(i, 1, 303)) * t * 1.6f;
            int x = static_cast<int>(32 + std::sin(angle) * reach), y = static_cast<int>(32 + std::cos(angle) * reach);
            if (x >= 0 && y >= 0 && x < kSprite && y < kSprite) Finish(f, x, y, true, Rgbf{255, 220, 120});
        }
    }
    return f;
}

MaskedPicture MakeDustFrame(int frame) {
    MaskedPicture f(kSprite, kSprite);
    float t = float(frame) / float(kDustFrames - 1);
    float radius = 10.0f + 14.0f * t;
    float opacity = 1.0f - 0.8f * t;
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
            float r = Lumpy(dx, dy, 311, 0.7f);
            float puff = TileFbm((float(x) + frame) / kSprite, float(y) / kSprite, 5, 3, 312);
            float density = 1.0f - r / radius + (puff - 0.5f) * 0.6f;
            bool opaque = density > 0 && SmoothStep(0.0f, 0.3f, density) * opacity > DitherThreshold(x, y);
            Rgbf dust = Mix(Rgbf{88, 74, 58}, Rgbf{160, 142, 118}, Clamp01(puff * 1.2f - dy / 80.0f));
            Finish(f, x, y, opaque, dust);
        }
    }
    // Chunks of debris flying out, two by two pixels.
    for (int i = 0; i < 10; ++i) {
        float angle = Hash(i, 0, 313) * 6.28318f;
        float reach = 6 + (10 + 12 * Hash(i, 1, 313)) * t;
        int cx = static_cast<int>(32 + std::sin(angle) * reach), cy = static_cast<int>(32 + std::cos(angle) * reach);
        for (int k = 0; k < 4; ++k) {
            int x = cx + k % 2, y = cy + k / 2;
            if (x >= 0 && y >= 0 && x < kSprite && y < kSprite) Finish(f, x, y, true, k == 0 ? Rgbf{110, 100, 90} : Rgbf{56, 48, 40});
        }
    }
    return f;
}

}  // namespace ironfield::assets
