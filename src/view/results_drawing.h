#pragma once
// The results screen's panel: the winner's colour behind every team's score and
// each participant's figures of the battle.
#include <string>
#include <vector>

#include "battle/battle_sim.h"
#include "platform/surface.h"
#include "render/picture_key.h"
#include "render/text.h"

namespace ironfield {

// The seven figures of a participant, label and value, in the order shown.
std::vector<std::string> ParticipantFigures(const Participant& p);

void DrawResults(const BattleSim& sim, Surface& backBuffer, TextCache& text);
// What the panel is drawn from.
void KeyResults(const BattleSim& sim, PictureKey& key);

}  // namespace ironfield
