/*
 * Turns the system clock's count of ticks since its epoch into a ClockReading.
 */
#include "base/wall_clock.h"

#include <chrono>

namespace ironfield {

ClockReading ReadWallClock() {
    return ClockReading{uint64_t(std::chrono::system_clock::now().time_since_epoch().count())};
}

}  // namespace ironfield
