/*
 * Hash mixes the seed and coordinates with multiply and xor-shift rounds and keeps 24 bits as a
 * float. PeriodicNoise smoothly blends the hashes of the four surrounding lattice points, with
 * indices wrapped by the period. TileFbm adds octaves at doubling frequencies and halving
 * amplitudes.
 */
#include "noise.h"

#include <cmath>

namespace ironfield::assets {

float Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits times 2^-24 give a float exactly representable in [0, 1).
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// The double modulo also maps negatives into range: Wrap(-1, 4) is 3.
static int Wrap(int i, int period) { return ((i % period) + period) % period; }

float PeriodicNoise(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // The smoothstep curve 3t² - 2t³ makes the blend flat at lattice points, hiding the grid.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int dx, int dy) { return Hash(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed); };
    float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float TileFbm(float u, float v, int frequency, int octaves, uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        int f = frequency << o;
        sum += amplitude * PeriodicNoise(u * f, v * f, f, seed + 101u * static_cast<uint32_t>(o));
        weight += amplitude;
        amplitude *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the range of one octave; three octaves weigh 1.75.
    return sum / weight;
}

}  // namespace ironfield::assets
