#pragma once
#include <cstdint>
#include <random>

namespace ironfield {

// The game's one random generator: uniform floats in [0, 1).
// Seeded from the clock at start-up; tests seed it themselves.
class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    float Next() {
        // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.0.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::mt19937 engine_;
};

}  // namespace ironfield
