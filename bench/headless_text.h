#pragma once
// Text for the benchmarks that draw labels: a headless platform behind a glyph cache.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/platform.h"

namespace ironfield {

// A headless platform, or null with the benchmark skipped and the reason given.
inline std::unique_ptr<Platform> HeadlessPlatformOrSkip(benchmark::State& state) {
    std::string error;
    PlatformOptions options;
    options.headless = true;
    std::unique_ptr<Platform> platform = CreatePlatform(options, error);
    if (!platform) state.SkipWithError(("no platform: " + error).c_str());
    return platform;
}

}  // namespace ironfield
