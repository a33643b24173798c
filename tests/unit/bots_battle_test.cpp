// A battle on every shipped map played by the bots alone, the player's tank left
// standing: the bots must drive, fire and destroy tanks. The figures go to the
// test's output; the five-seed quality run is bench_bots.
#include <filesystem>
#include <iostream>

#include "assets_fixture.h"
#include "battle/battle_sim.h"
#include "battle/battle_trial.h"

namespace ironfield {
namespace {

using BotsBattle = AssetsTest;

TEST_F(BotsBattle, OnEveryShippedMapTheBotsDriveFireAndDestroyTanks) {
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Path("maps"))) {
        if (entry.path().extension() != ".wrp") continue;
        ++maps;
        const std::string name = entry.path().stem().string();
        BattleSim sim;
        ASSERT_TRUE(StartTrial(sim, Log{}, Path("maps"), name, 1)) << name;
        ASSERT_EQ(sim.tanks.Tanks.size(), 11u) << name;
        const TrialFigures f = RunTrial(sim, 10 * 60 * kTrialTickRate);
        std::cout << name << ": " << (f.decided ? "decided after " : "undecided after ") << f.ticks / kTrialTickRate
                  << " s, " << f.shellsFired << " shells, " << f.tanksDestroyed << " tanks destroyed, longest stay "
                  << f.longestStayTicks / kTrialTickRate << " s\n";
        EXPECT_GT(f.shellsFired, 0) << name;
        EXPECT_GT(f.tanksDestroyed, 0) << name;
        for (const Participant& p : sim.battle.Participants) {
            if (!p.IsBot) continue;
            EXPECT_GT(p.DistanceDriven, 100) << name << " " << p.Name;
        }
    }
    EXPECT_GE(maps, 3);
}

}  // namespace
}  // namespace ironfield
