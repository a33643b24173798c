/*
 * Scans teams from index 1 and replaces the leader only on a strictly higher score, so scores 2,
 * 5, 5 give team 2.
 */
#include "battle/battle_winner.h"

#include "battle/battle_sim.h"

namespace ironfield {

int16_t WinningTeam(const BattleSim& sim) {
    int16_t winner = 0;
    float best = 0;
    for (size_t t = 1; t < sim.battle.Teams.size(); ++t) {
        if (sim.battle.Teams[t].Score > best) {
            best = sim.battle.Teams[t].Score;
            winner = int16_t(t);
        }
    }
    return winner;
}

}  // namespace ironfield
