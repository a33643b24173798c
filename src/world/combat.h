#pragma once
// What a battle's shooting leaves behind: shells in flight, animations over the map
// and floating texts. Each list is indexed from 1; element 0 stays blank.
#include <cstdint>
#include <string>

namespace ironfield {

struct Projectile {
    float X = 0, Y = 0;  // map pixels
    float Angle = 0;     // flight direction
    float Speed = 0;     // pixels per flight step
    int16_t Damage = 0;
    int16_t DamageSpread = 0;  // full width of the random spread
    bool Active = false;
    int16_t Owner = 0;  // participant index of the shooter

    bool operator==(const Projectile&) const = default;
};

// An animation over the map, drawn through its mask frame by frame.
struct Sprite {
    float X = 0, Y = 0;  // top-left corner, map pixels
    int16_t FirstFrame = 0;  // first picture in SpriteObj
    int16_t FrameCount = 0;
    float Frame = 0;  // counted from 1
    std::string Key;
    bool Active = false;
    bool Loop = false;

    bool operator==(const Sprite&) const = default;
};

// A floating text: a damage figure or a message.
struct Effect {
    float X = 0, Y = 0;  // map pixels; X is the requested x minus 10
    std::string Text;
    int16_t Red = 0, Green = 0, Blue = 0;
    int16_t FontSize = 0;
    int16_t Lifetime = 0;  // ticks
    int16_t Age = 0;
    bool Active = false;

    bool operator==(const Effect&) const = default;
};

constexpr size_t kMaxEffectIndex = 99;
constexpr size_t kMaxSpriteIndex = 999;

}  // namespace ironfield
