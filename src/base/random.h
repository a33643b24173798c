#pragma once
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace ironfield {

// A reading of the wall clock, taken by whoever reseeds the generator from it: the
// battle's rules read no clock themselves, so their callers pass the reading in.
struct ClockReading {
    uint64_t ticks = 0;
};

// The game's one random generator: uniform floats in [0, 1).
// Seeded from the clock at start-up; tests seed it themselves. A run started with a
// fixed seed stays repeatable: where the game reseeds from the clock, it reseeds
// from the fixed seed and a count of reseeds instead.
class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    void FixSeed(uint32_t seed) {
        fixed_ = true;
        fixedSeed_ = seed;
        reseeds_ = 0;
        engine_.seed(seed);
    }
    bool Fixed() const { return fixed_; }
    void ReseedFromClock(ClockReading clock) {
        engine_.seed(fixed_ ? fixedSeed_ + ++reseeds_ : static_cast<uint32_t>(clock.ticks ^ (clock.ticks >> 32)));
    }
    // The generator's inner state as text: equal texts draw equal numbers from now on.
    std::string EngineState() const {
        std::ostringstream text;
        text << engine_;
        return text.str();
    }
    float Next() {
        // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.0.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }

    bool operator==(const Random&) const = default;

private:
    std::mt19937 engine_;
    bool fixed_ = false;
    uint32_t fixedSeed_ = 0;
    uint32_t reseeds_ = 0;
};

}  // namespace ironfield
