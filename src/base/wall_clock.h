#pragma once
// The wall clock, read where the game reseeds its generator from it (a map made or
// loaded). The battle's rules never read it: the build refuses it in the simulation.
#include "base/random.h"

namespace ironfield {

ClockReading ReadWallClock();

}  // namespace ironfield
