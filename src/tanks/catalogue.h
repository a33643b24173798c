#pragma once
// The five tank types a battle can field, entries 1 to 5 of TankTypes.
#include <cstdint>
#include <string_view>

#include "tanks/tank.h"

namespace ironfield {

constexpr int16_t kTankTypeCount = 5;

// The rate the tank figures were tuned for; used while no tick rate has been measured.
constexpr int32_t kDesignTickRate = 20;

// Type keys by catalogue index; element 0 is blank.
constexpr std::string_view kTankTypeKeys[kTankTypeCount + 1] = {"", "kv-1", "t-54", "pz1c", "isu-152", "tiger-2"};

// Writes catalogue entries 1 to 5 afresh (entry 0 is left alone). Some figures are
// given per second and are turned into per-tick values with tickRate, so this runs
// again before each use; a rate that is not positive counts as kDesignTickRate.
void FillTankTypes(TankState& tanks, int32_t tickRate);

}  // namespace ironfield
