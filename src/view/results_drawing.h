#pragma once
// The results screen's panel: the winner's colour behind every team's score and
// each participant's figures of the battle.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/text.h"

namespace ironfield {

// The team with the highest score, the first one on a tie; 0 when no team scored.
int16_t WinningTeam(const BattleState& battle);

// The seven figures of a participant, label and value, in the order shown.
std::vector<std::string> ParticipantFigures(const Participant& p);

void DrawResults(const BattleSim& sim, Surface& backBuffer, TextCache& text);

}  // namespace ironfield
