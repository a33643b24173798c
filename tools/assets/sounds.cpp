#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace ironfield::assets {

namespace {

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

float Time(size_t i) { return float(i) / kSampleRate; }

// White noise from the generator's hash: the same every build.
float Noise(size_t i, uint32_t seed) { return Hash(static_cast<int>(i), 0, seed) * 2.0f - 1.0f; }

// A click: a decaying tone with a burst of noise at its start.
Samples Click(float seconds, float pitch, float loudness, float decay, uint32_t seed) {
    Samples s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        float envelope = std::exp(-t * decay);
        float tone = std::sin(6.28318f * pitch * t);
        float burst = t < 0.002f ? Noise(i, seed) : 0.0f;
        s[i] = loudness * envelope * (0.7f * tone + 0.5f * burst);
    }
    return s;
}

}  // namespace

Samples MakePressClick() { return Click(0.04f, 2400, 0.8f, 160, 601); }

Samples MakeHoverClick() { return Click(0.025f, 1300, 0.35f, 220, 602); }

Samples MakeCannonShot() {
    Samples s = Silence(0.6f);
    float low = 0, lower = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        // The blast: noise, low-passed twice, that darkens as it dies away.
        float cutoff = 0.5f * std::exp(-t * 6) + 0.04f;
        low += cutoff * (Noise(i, 603) - low);
        lower += cutoff * (low - lower);
        float blast = lower * 3.0f * std::exp(-t * 7) * std::min(1.0f, t / 0.002f);
        // The thump: a sine falling from 110 Hz to 40 Hz.
        float phase = 6.28318f * (40 * t + 70 * (1 - std::exp(-t * 12)) / 12);
        float thump = std::sin(phase) * std::exp(-t * 9);
        // A crack at the very start.
        float crack = t < 0.006f ? Noise(i, 604) * (1 - t / 0.006f) : 0.0f;
        s[i] = 0.55f * blast + 0.6f * thump + 0.35f * crack;
    }
    // Fade the last 50 ms so the sound ends without a click.
    size_t fade = static_cast<size_t>(0.05f * kSampleRate);
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
    return s;
}

std::vector<uint8_t> EncodeWav(const Samples& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // Sized once and filled in place: the 44-byte header, then the samples.
    std::vector<uint8_t> out(44 + size_t(dataBytes));
    size_t at = 0;
    auto u32 = [&](uint32_t v) { for (int k = 0; k < 4; ++k) out[at++] = uint8_t(v >> (8 * k)); };
    auto u16 = [&](uint16_t v) { out[at++] = uint8_t(v); out[at++] = uint8_t(v >> 8); };
    auto tag = [&](const char* t) { for (int k = 0; k < 4; ++k) out[at++] = uint8_t(t[k]); };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : samples) {
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return out;
}

}  // namespace ironfield::assets
