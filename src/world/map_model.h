#pragma once
#include <cstdint>

namespace ironfield {

// The battlefield grid and its objects.
struct MapState {
    int16_t MapWidth = 100;
    int16_t MapHeight = 100;
};

}  // namespace ironfield
