// The costs of shooting: a chain of barrels going off on the largest map, a tick with
// hundreds of shells in flight, and a long battle of steady fire (its lists and its
// per-tick cost must stay flat).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <numbers>

#include "battle/battle_step.h"
#include "battle_fixture.h"
#include "tanks/actions.h"
#include "world/destruction.h"
#include "world/projectiles.h"

namespace ironfield {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Ten tanks, five a side, in two rows across the middle of the map.
void TenTanks(BattleFixture& f) {
    for (int i = 0; i < 10; ++i) {
        const int16_t team = int16_t(1 + i / 5);
        const int16_t p = f.AddTank(team, float(400 + (i % 5) * 200), team == 1 ? 400.0f : 5600.0f, team == 1 ? 0 : kPi);
        f.TankOf(p).Ammo = 30000;
    }
}

// Twenty barrels in a row, weakened so that each one sets off the next, on a 251 x 251 map.
void BM_ChainOfTwentyBarrels(benchmark::State& state) {
    BattleFixture base(250);
    const int16_t shooter = base.AddTank(1, 100, 100);
    for (int x = 100; x < 120; ++x) {
        base.Put(x, 100, KindBarrels);
        base.Object(x, 100).HitPoints = 5;
    }
    size_t destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleFixture f = base;
        CreateProjectile(f.sim, f.events, 100 * 25 + 12, 100 * 25 + 2, 0, 5, 100, 0, shooter);
        state.ResumeTiming();
        UpdateProjectiles(f.sim, f.events);
        state.PauseTiming();
        destroyed = 0;
        for (int x = 100; x < 120; ++x) destroyed += f.Object(x, 100).Texture == KindCrash;
        state.ResumeTiming();
    }
    state.counters["barrels_destroyed"] = double(destroyed);
}
BENCHMARK(BM_ChainOfTwentyBarrels)->Unit(benchmark::kMicrosecond);

// A battle tick with 500 slow shells over open ground and ten tanks.
void BM_TickWith500Shells(benchmark::State& state) {
    BattleFixture f(250);
    TenTanks(f);
    for (int i = 0; i < 500; ++i)
        CreateProjectile(f.sim, f.events, int16_t(1000 + (i % 25) * 160), int16_t(1000 + (i / 25) * 160),
                         float(i) * 0.7f, 0.001f, 60, 10, int16_t(1 + i % 10));
    f.sim.input.TickRate = 60;
    for (auto _ : state) {
        BattleTick(f.sim, f.events);
        f.events.Clear();
    }
    state.counters["shells"] = double(f.sim.Projectiles.size() - 1);
}
BENCHMARK(BM_TickWith500Shells)->Unit(benchmark::kMicrosecond);

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Thirty minutes of game time at 60 ticks a second, ten tanks firing whenever loaded,
// the shells glancing off the tanks opposite or leaving the map: the lists and the cost
// of a tick stay where they were.
void BM_ThirtyMinutesOfSteadyFire(benchmark::State& state) {
    constexpr int kTicks = 30 * 60 * 60, kMinute = 60 * 60;
    for (auto _ : state) {
        BattleFixture f(250);
        TenTanks(f);
        f.sim.input.TickRate = 60;
        size_t longestShells = 0, longestTexts = 0, longestSprites = 0;
        double firstMinute = 0, lastMinute = 0;
        const long startKb = PeakKilobytes();
        long afterFirstMinuteKb = startKb;
        for (int tick = 0; tick < kTicks; ++tick) {
            const auto begin = std::chrono::steady_clock::now();
            for (int16_t p = 1; p <= 10; ++p) Fire(f.sim, f.events, p);
            BattleTick(f.sim, f.events);
            f.events.Clear();
            const double ns = double(std::chrono::nanoseconds(std::chrono::steady_clock::now() - begin).count());
            if (tick < kMinute) firstMinute += ns;
            if (tick >= kTicks - kMinute) lastMinute += ns;
            if (tick == kMinute) afterFirstMinuteKb = PeakKilobytes();
            longestShells = std::max(longestShells, f.sim.Projectiles.capacity());
            longestTexts = std::max(longestTexts, f.sim.Effects.capacity());
            longestSprites = std::max(longestSprites, f.sim.Sprites.capacity());
        }
        state.counters["shells_fired"] = double(30000 * 10 - [&] {
            int left = 0;
            for (int16_t p = 1; p <= 10; ++p) left += f.TankOf(p).Ammo;
            return left;
        }());
        state.counters["shell_list_capacity_max"] = double(longestShells);
        state.counters["text_list_capacity_max"] = double(longestTexts);
        state.counters["sprite_list_capacity_max"] = double(longestSprites);
        state.counters["first_minute_us_per_tick"] = firstMinute / kMinute / 1000;
        state.counters["last_minute_us_per_tick"] = lastMinute / kMinute / 1000;
        state.counters["peak_kb_growth_after_first_minute"] = double(PeakKilobytes() - afterFirstMinuteKb);
    }
}
BENCHMARK(BM_ThirtyMinutesOfSteadyFire)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
