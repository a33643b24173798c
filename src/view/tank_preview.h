#pragma once
// The tank selection screen's large drawing and information sheet of the
// selected catalogue entry.
#include <string>
#include <vector>

#include "platform/surface.h"
#include "render/picture_key.h"
#include "render/text.h"
#include "tanks/tank.h"

namespace ironfield {

// The 18 lines of the information sheet, top to bottom. Speeds are shown as
// pixels per tick x 8, angles as radians x 57.29, and the reload time in seconds
// at 20 ticks per second.
std::vector<std::string> TankInfoLines(const TankType& type);

// The selected entry drawn three times its size around (720, 500), hull and turret
// turned to 4 radians. Nothing for an index outside the catalogue.
void DrawTankPreview(Surface& target, const TankState& tanks);

// The selected entry's full name and its information lines from (100, 100) down.
// Nothing for an index outside the catalogue.
void DrawTankInfo(TextCache& text, Surface& target, const TankState& tanks);

// What the preview and the information sheet are drawn from.
void KeyTankPreviewAndInfo(const TankState& tanks, PictureKey& key);

}  // namespace ironfield
