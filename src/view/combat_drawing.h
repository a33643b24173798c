#pragma once
// Shells in flight, explosion and rubble animations, and the floating texts.
#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"
#include "view/resources.h"

namespace ironfield {

// Each active shell as a small red disc.
void DrawProjectiles(const BattleSim& sim, Surface& backBuffer);

// The picture an animation shows now: its first frame plus the whole frames passed.
int SpriteImage(const Sprite& sprite);

// Each active animation's current frame through its mask.
void DrawSprites(const BattleSim& sim, const Resources& resources, Surface& backBuffer);

// Each active text, rising one pixel per tick of its age.
void DrawEffects(const BattleSim& sim, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
