#pragma once
// The pictures loaded by the loading screen, kept for the whole run. Element 0 of
// every holder exists and stays blank, so the first picture loaded gets index 1;
// a picture that failed to load leaves an empty surface in its slot.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace ironfield {

struct Resources {
    std::vector<Surface> TextureObj{1};      // object textures by kind id 1..25
    std::vector<Surface> TextureCrash{1};    // damage overlays by stage 1..5
    std::vector<Surface> SpriteObj{1};       // sprite frames: 1..15 explosion_1, 16..20 crash_1
    std::vector<Surface> SpriteObj_Mask{1};  // their masks
    std::string LoadingStatus;
};

// The texture of kind `kind`, or null when there is none or it failed to load.
inline const Surface* TextureOf(const Resources& resources, int kind) {
    if (kind < 1 || size_t(kind) >= resources.TextureObj.size()) return nullptr;
    const Surface& texture = resources.TextureObj[size_t(kind)];
    return texture.Empty() ? nullptr : &texture;
}

}  // namespace ironfield
