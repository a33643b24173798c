#include "replay/recorded_battle.h"

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"

namespace ironfield {

namespace {

constexpr int16_t kBattleViewCellsX = 58;
constexpr int16_t kBattleViewCellsY = 36;

}  // namespace

uint32_t DrawBattleSeed(Random& random) {
    const uint32_t high = uint32_t(random.Next() * 16777216.0f);
    const uint32_t low = uint32_t(random.Next() * 16777216.0f);
    return high << 8 ^ low;
}

BattleSetup SetupOf(const BattleSim& sim, const BattleChoice& choice, uint32_t seed) {
    BattleSetup setup;
    setup.mapIndex = sim.map.MapWidth;
    setup.grid = sim.map.MapGrid;
    setup.waypoints = sim.bots.BotWaypoints;
    setup.seed = seed;
    setup.startClock = sim.flow.CountdownStart;
    setup.options = sim.options;
    setup.choice = choice;
    return setup;
}

bool StartSeededBattle(BattleSim& sim, const BattleChoice& choice, uint32_t seed, BattleEvents& events) {
    sim.random.Seed(seed);
    sim.input = RuleInput{};
    sim.TurretAimTarget = 0;
    sim.map.SelectedObject = 0;
    return StartBattle(sim, choice, events);
}

bool SetUpRecordedBattle(BattleSim& sim, const BattleSetup& setup, const Log& log, BattleEvents& events) {
    ClearBattle(sim);
    // The generator is seeded afresh before the tanks are placed, and the shuffled
    // object order decides nothing on a map made whole from its grid, so the recorded
    // seed stands in for the clock the live battle's map was loaded at.
    MapFromGrid(sim.map, sim.random, ClockReading{setup.seed}, log, setup.mapIndex, setup.grid);
    sim.bots.BotWaypoints = setup.waypoints;
    sim.options = setup.options;
    ResetBattleFlow(sim, setup.startClock);
    sim.map.ViewCellsX = kBattleViewCellsX;
    sim.map.ViewCellsY = kBattleViewCellsY;
    return StartSeededBattle(sim, setup.choice, setup.seed, events);
}

}  // namespace ironfield
