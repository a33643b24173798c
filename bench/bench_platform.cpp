// Platform costs the frame loop pays: showing a frame in the window (SDL's dummy
// video driver, so the software renderer's stretch is what is measured), the
// headless stand-in's present, and rasterising a string the glyph cache missed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/back_buffer.h"
#include "platform/headless_platform.h"
#include "platform/platform.h"

namespace ironfield {
namespace {

void BM_WindowPresent(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<Platform> platform = CreatePlatform(PlatformOptions{}, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    Surface shown(kBackBufferWidth, kBackBufferHeight, 0x336699);
    for (auto _ : state) {
        shown.pixels[0] += 1;
        platform->Present(shown, shown, true);
    }
}
BENCHMARK(BM_WindowPresent)->Unit(benchmark::kMillisecond);

void BM_HeadlessPresent(benchmark::State& state) {
    HeadlessPlatform platform;
    Surface shown(kBackBufferWidth, kBackBufferHeight, 0x336699);
    for (auto _ : state) platform.Present(shown, shown, true);
}
BENCHMARK(BM_HeadlessPresent)->Unit(benchmark::kMicrosecond);

void BM_RenderTextCyrillic(benchmark::State& state) {
    HeadlessPlatform platform;
    const FontRequest font{"Courier New", int(state.range(0)), false};
    AlphaMask mask;
    platform.RenderText(font, "warm-up", mask);  // the font is opened once and cached
    for (auto _ : state) benchmark::DoNotOptimize(platform.RenderText(font, "Одиночная игра", mask));
}
BENCHMARK(BM_RenderTextCyrillic)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
