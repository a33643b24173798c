#pragma once
// Synthesised sounds and a plain 16-bit PCM WAV writer.
#include <cstdint>
#include <string>
#include <vector>

namespace ironfield::assets {

constexpr int kSampleRate = 22050;

// Samples in [-1, 1], mono at kSampleRate.
using Samples = std::vector<float>;

Samples MakePressClick();  // a short, sharp click for pressing a control
Samples MakeHoverClick();  // a softer tick for the mouse entering a control
Samples MakeCannonShot();  // a cannon shot, about 0.6 s

// The bytes of a mono 16-bit PCM WAV file; samples are clipped to [-1, 1].
std::vector<uint8_t> EncodeWav(const Samples& samples, int sampleRate);

}  // namespace ironfield::assets
