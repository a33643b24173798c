#pragma once
// Deterministic noise for the generator: every picture comes out the same on
// every build, and the periodic variants tile without seams.
#include <cstdint>

namespace ironfield::assets {

// A hash of a lattice point and a seed, uniform in [0, 1).
float Hash(int x, int y, uint32_t seed);

// Smooth value noise over a lattice that wraps every `period` points, so the
// field repeats every `period` lattice units in x and in y.
float PeriodicNoise(float x, float y, int period, uint32_t seed);

// Fractal sum of PeriodicNoise over the unit square (u, v in [0, 1)):
// `frequency` lattice cells across at the first octave, doubling per octave.
// The result is in [0, 1) and tiles seamlessly with period 1.
float TileFbm(float u, float v, int frequency, int octaves, uint32_t seed);

}  // namespace ironfield::assets
