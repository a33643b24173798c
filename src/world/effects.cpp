/*
 * Draws a damage figure within plus or minus 12.5 % of a nominal value and appends floating texts
 * and sprite animations to the simulation's lists, each list capped by a highest index; the
 * destruction code calls these to show hits, wrecks and explosions.
 */
#include "base/numeric.h"
#include "battle/battle_sim.h"
#include "world/destruction.h"

namespace ironfield {

int16_t RandomPower(Random& random, float d) {
    const float r = random.Next();
    // The spread is d / 4 times (r - 0.5), so d = 100 with r = 0.9 gives 110 and with r = 0.1
    // gives 90, both rounded halves to even.
    return int16_t(RoundHalfEven(double(d + d / 4.0f * (r - 0.5f))));
}

void AddEffect(BattleSim& sim, const std::string& text, float x, float y, int16_t lifetime, int16_t fontSize,
               int16_t red, int16_t green, int16_t blue) {
    // A full list drops the effect silently, without an error.
    if (sim.Effects.size() > kMaxEffectIndex) return;
    Effect& e = sim.Effects.emplace_back();
    e.X = x - 10;
    e.Y = y;
    e.Text = text;
    e.Red = red;
    e.Green = green;
    e.Blue = blue;
    e.FontSize = fontSize;
    e.Lifetime = lifetime;
    e.Age = 0;
    e.Active = true;
}

void AddSprite(BattleSim& sim, float x, float y, const std::string& key) {
    if (sim.Sprites.size() > kMaxSpriteIndex) return;
    Sprite& s = sim.Sprites.emplace_back();
    s.X = x;
    s.Y = y;
    s.Key = key;
    // Any other key still appends a record with its position and key, but leaves it inactive with
    // default frames.
    if (key == "explosion_1" || key == "crash_1") {
        const bool explosion = key == "explosion_1";
        s.FirstFrame = explosion ? 1 : 16;
        s.FrameCount = explosion ? 15 : 5;
        s.Frame = 1.0f;
        s.Active = true;
        s.Loop = false;
    }
}

}  // namespace ironfield
