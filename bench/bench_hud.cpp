// The battle overlays drawn every frame against the cheapest thing a frame does: a
// plain copy of the back buffer. The HUD (tank panel and minimap) and the statistics
// table of a ten-tank battle should cost less than that copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "battle_fixture.h"
#include "bench_support.h"
#include "platform/back_buffer.h"
#include "render/text.h"
#include "view/hud_drawing.h"
#include "view/minimap.h"
#include "view/stats_table.h"

namespace ironfield {
namespace {

void BM_BackBufferCopy(benchmark::State& state) {
    const Surface back(kBackBufferWidth, kBackBufferHeight, 0x336699);
    Surface copy(kBackBufferWidth, kBackBufferHeight);
    for (auto _ : state) {
        std::memcpy(copy.pixels.data(), back.pixels.data(), back.pixels.size() * 4);
        benchmark::DoNotOptimize(copy.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackBufferCopy)->Unit(benchmark::kMicrosecond);

// Ten tanks, five a side, every enemy freshly spotted, on a 251-cell map.
void BM_HudMinimapAndStatsTable(benchmark::State& state) {
    std::unique_ptr<Platform> platform = HeadlessPlatformOrSkip(state);
    if (!platform) return;
    TextCache text;
    text.platform = platform.get();
    BattleFixture f(250);
    for (int i = 0; i < 10; ++i) {
        const int16_t p = f.AddTank(int16_t(1 + i / 5), float(400 + 500 * i), float(400 + 300 * i));
        f.TankOf(p).SpottedCountdown = 100;
    }
    f.sim.battle.PlayerParticipant = 1;
    Surface picture;
    BuildMinimapPicture(f.sim.map, picture);
    Surface back(kBackBufferWidth, kBackBufferHeight);
    for (auto _ : state) {
        DrawHud(f.sim, picture, back, text);
        DrawStatsTable(f.sim, back, text);
        benchmark::DoNotOptimize(back.pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["strings_rasterised"] = double(text.rasterised);
}
BENCHMARK(BM_HudMinimapAndStatsTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
