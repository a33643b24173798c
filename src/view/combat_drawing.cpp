/*
 * Draws shells, animations and floating texts onto the back buffer, each shifted by the camera.
 * Inactive entries are skipped, as are sprites whose picture index or images are missing.
 */
#include "view/combat_drawing.h"

#include "base/numeric.h"
#include "render/draw.h"
#include "render/raster.h"

namespace ironfield {

namespace {

constexpr int kSpriteSize = 64;

}  // namespace

// With FirstFrame 10 and Frame 2.7, the picture is 10 + 2 - 1 = 11.
int SpriteImage(const Sprite& sprite) { return sprite.FirstFrame + FloorInt(double(sprite.Frame)) - 1; }

void DrawProjectiles(const BattleSim& sim, Surface& backBuffer) {
    for (size_t i = 1; i < sim.Projectiles.size(); ++i) {
        const Projectile& p = sim.Projectiles[i];
        if (!p.Active) continue;
        // Three circles of radius 1, 2 and 3 build the disc.
        for (float r : {1.0f, 2.0f, 3.0f})
            DrawCircle(backBuffer, p.X - sim.map.CameraX, p.Y - sim.map.CameraY, r, Rgb(255, 0, 0));
    }
}

void DrawSprites(const BattleSim& sim, const Resources& resources, Surface& backBuffer) {
    for (size_t i = 1; i < sim.Sprites.size(); ++i) {
        const Sprite& s = sim.Sprites[i];
        if (!s.Active) continue;
        const int k = SpriteImage(s);
        // Index 0 and indices outside either image list draw nothing.
        if (k < 1 || size_t(k) >= resources.SpriteObj.size() || size_t(k) >= resources.SpriteObj_Mask.size()) continue;
        const Surface& frame = resources.SpriteObj[size_t(k)];
        const Surface& mask = resources.SpriteObj_Mask[size_t(k)];
        if (frame.Empty() || mask.Empty()) continue;
        BlitMasked(backBuffer, s.X - sim.map.CameraX, s.Y - sim.map.CameraY, kSpriteSize, kSpriteSize, mask, frame);
    }
}

void DrawEffects(const BattleSim& sim, Surface& backBuffer, TextCache& text) {
    // This loop starts at element 0, unlike the other two.
    for (size_t i = 0; i < sim.Effects.size(); ++i) {
        const Effect& e = sim.Effects[i];
        if (!e.Active) continue;
        // Each channel keeps only its low 8 bits, so 300 becomes 44.
        const Color colour = Rgb(uint32_t(e.Red & 255), uint32_t(e.Green & 255), uint32_t(e.Blue & 255));
        DrawTextShadowed(text, backBuffer, e.Text, e.X - sim.map.CameraX, e.Y - float(e.Age) - sim.map.CameraY, colour,
                         Rgb(0, 0, 0), -1, 16, "Console", true);
    }
}

}  // namespace ironfield
