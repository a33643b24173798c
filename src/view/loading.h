#pragma once
// The loading screen's work: textures, damage overlays and sprite frames, one step per frame.
#include <cstdint>
#include <filesystem>
#include <string>

#include "view/resources.h"

namespace ironfield {

class Platform;
struct Log;

// What loading reads from and reports to.
struct Loader {
    Platform& platform;
    const Log& log;
    std::filesystem::path dir;  // the game folder
    Resources& resources;
};

bool LoadTexture(Loader& loader, const std::string& key);
bool LoadOverlay(Loader& loader, const std::string& key);
bool LoadSprite(Loader& loader, const std::string& key, int frames);

// Runs loading step number `step`; returns true at the step that finishes loading (60).
bool LoadingStep(Loader& loader, int32_t step);

}  // namespace ironfield
