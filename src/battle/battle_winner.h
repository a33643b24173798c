#pragma once
// Who won a battle: the team with the highest score, the first one on a tie; a team
// must have scored above 0 to win.
#include <cstdint>

namespace ironfield {

struct BattleSim;

// The winning team's index, 0 when no team won.
int16_t WinningTeam(const BattleSim& sim);

}  // namespace ironfield
