#pragma once
// Damage overlays and the frames of the two sprite animations.
#include "canvas.h"

namespace ironfield::assets {

// Damage overlay of stage 1..5 (25 x 25). It is ANDed over a cell's texture:
// white keeps the texture, and every other level is a run of high bits
// (0xFE, 0xFC, ... 0x00), so the AND rounds channels down and only darkens.
Surface MakeDamageOverlay(int stage);

constexpr int kExplosionFrames = 15;
constexpr int kDustFrames = 5;

// Sprite frames are 64 x 64, centred on the middle of the picture.
MaskedPicture MakeExplosionFrame(int frame);
MaskedPicture MakeDustFrame(int frame);

}  // namespace ironfield::assets
