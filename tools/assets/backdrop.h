#pragma once
// The 1440 x 900 menu backdrop: a dark, quiet battlefield at night, so the
// light-blue menu text reads well over any part of it.
#include "platform/surface.h"

namespace ironfield::assets {

Surface MakeBackdrop();

}  // namespace ironfield::assets
