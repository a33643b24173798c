#pragma once
// The game's logos: the emblem with the name (510 x 240, shown above the main
// menu) and the name alone (510 x 100, above the map selection).
#include "canvas.h"

namespace ironfield::assets {

MaskedPicture MakeLogo();
MaskedPicture MakeTextLogo();

}  // namespace ironfield::assets
