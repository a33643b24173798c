/*
 * Plays a bot-only battle without a screen. StartTrial loads the map under a fixed seed and places
 * the teams. RunTrial then feeds frames 50 ms apart, each with a tick due and no key held, so the
 * player's tank never acts. Figures count only the ticks played after the start countdown.
 */
#include "battle/battle_trial.h"

#include <vector>

#include "battle/battle_events.h"
#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

constexpr uint32_t kFrameMs = 1000 / kTrialTickRate;
constexpr float kStayRadius = 50;

// Where each bot last settled and since which tick.
struct Anchor {
    float x = 0, y = 0;
    int32_t since = 0;
};

}  // namespace

bool StartTrial(BattleSim& sim, const Log& log, const std::filesystem::path& mapsDir, const std::string& name,
                uint32_t seed) {
    // Fixed before loading, so every random draw from here on repeats for the same seed.
    sim.random.FixSeed(seed);
    BattleEvents events;
    events.log = &log;
    // The fixed seed stands in for the clock.
    if (!LoadBattleGround(sim, log, mapsDir, name, ClockReading{}, events) || !events.setup.empty()) return false;
    sim.map.ViewCellsX = 58;
    sim.map.ViewCellsY = 36;
    BattleChoice choice;
    choice.playerName = "Player";
    choice.tickRate = kTrialTickRate;
    if (!StartBattle(sim, choice, events)) {
        // The last problem StartBattle reported tells which flag was missing.
        const bool noFlag = events.setup.back().kind == SetupProblem::Kind::NoPlayerFlag;
        const char* why = noFlag ? "нет зеленого флажка" : "не хватает флажков";
        WriteLog(log, "Пробный бой на карте [" + name + "] не начат: " + why, LogException);
        return false;
    }
    ResetBattleFlow(sim, 0);
    return true;
}

TrialFigures RunTrial(BattleSim& sim, int32_t tickLimit) {
    TrialFigures figures;
    FrameInput in;
    in.TickRate = kTrialTickRate;
    BattleEvents events;
    std::vector<Anchor> anchors(sim.tanks.Tanks.size());
    // Slot 0 is unused; each tank's first anchor is its spawn position at tick 0.
    for (size_t i = 1; i < anchors.size(); ++i) anchors[i] = {sim.tanks.Tanks[i].X, sim.tanks.Tanks[i].Y, 0};
    while (figures.ticks < tickLimit) {
        in.Clock += kFrameMs;
        in.TickDue = true;
        events.Clear();
        // Read before the step. With the clock starting from 0, the frames up to 10000 ms are
        // skipped, including the one that ends the countdown, so the first counted tick comes at
        // 10050 ms.
        const bool counting = sim.flow.CountdownActive;
        StepBattleFrame(sim, in, events);
        if (counting) continue;
        ++figures.ticks;
        figures.shellsFired += int32_t(events.shots.size());
        for (size_t i = 1; i < anchors.size(); ++i) {
            const Tank& t = sim.tanks.Tanks[i];
            if (t.IsBot == 0 || t.Destroyed) continue;
            Anchor& a = anchors[i];
            // Leaving the 50-pixel circle re-anchors the bot where it now stands; a bot still near
            // its spawn at tick 300 gives a stay of 300.
            if (PointDistance(a.x, a.y, t.X, t.Y) > kStayRadius) a = {t.X, t.Y, figures.ticks};
            if (figures.ticks - a.since > figures.longestStayTicks) figures.longestStayTicks = figures.ticks - a.since;
        }
        if (events.decided) {
            figures.decided = true;
            figures.decisionTicks = figures.ticks;
            break;
        }
    }
    // Every destroyed tank is counted, the player's included.
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i)
        if (sim.tanks.Tanks[i].Destroyed) ++figures.tanksDestroyed;
    return figures;
}

}  // namespace ironfield
