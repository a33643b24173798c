#pragma once
// What several benchmarks need: the headless platform, or the benchmark skipped with the reason.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/platform.h"

namespace ironfield {

inline std::unique_ptr<Platform> HeadlessPlatformOrSkip(benchmark::State& state) {
    std::string error;
    PlatformOptions options;
    options.headless = true;
    std::unique_ptr<Platform> platform = CreatePlatform(options, error);
    if (!platform) state.SkipWithError(("no platform: " + error).c_str());
    return platform;
}

}  // namespace ironfield
