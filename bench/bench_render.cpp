// The per-frame costs of presentation: blending the back buffer into the shown
// picture against a plain copy of the same bytes, and a frame's worth of tank
// labels stamped through the glyph cache.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/back_buffer.h"
#include "platform/platform.h"
#include "render/raster.h"
#include "render/text.h"

namespace ironfield {
namespace {

Surface FramePicture(uint32_t seed) {
    Surface s(kBackBufferWidth, kBackBufferHeight);
    uint32_t v = seed;
    for (uint32_t& p : s.pixels) {
        v = v * 1664525u + 1013904223u;
        p = v >> 8;
    }
    return s;
}

void BM_PresentBlend(benchmark::State& state) {
    const Surface back = FramePicture(1);
    Surface shown = FramePicture(2);
    for (auto _ : state) {
        BlendConstant(shown, back, 128);
        benchmark::DoNotOptimize(shown.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(back.pixels.size() * 4));
}
BENCHMARK(BM_PresentBlend);

void BM_PresentMemcpy(benchmark::State& state) {
    const Surface back = FramePicture(1);
    Surface shown = FramePicture(2);
    for (auto _ : state) {
        std::memcpy(shown.pixels.data(), back.pixels.data(), back.pixels.size() * 4);
        benchmark::DoNotOptimize(shown.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(back.pixels.size() * 4));
}
BENCHMARK(BM_PresentMemcpy);

// 100 labels of tanks spread over the screen, as a busy battle frame draws them.
void BM_HundredLabels(benchmark::State& state) {
    std::unique_ptr<Platform> platform = HeadlessPlatformOrSkip(state);
    if (!platform) return;
    TextCache cache;
    cache.platform = platform.get();
    std::vector<std::string> labels;
    for (int i = 1; i <= 100; ++i) labels.push_back("Label " + std::to_string(i));
    Surface back = FramePicture(3);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            float x = float((i * 137) % (kBackBufferWidth - 60)), y = float((i * 89) % (kBackBufferHeight - 20));
            DrawText(cache, back, labels[size_t(i)], x, y, Rgb(0, 192, 0), -1, 8, "Console", true);
        }
        benchmark::DoNotOptimize(back.pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["rasterised"] = double(cache.rasterised);
}
BENCHMARK(BM_HundredLabels);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
