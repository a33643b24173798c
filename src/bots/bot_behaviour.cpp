#include "bots/bot_behaviour.h"

#include "battle/battle_sim.h"

namespace ironfield {

// Bots hold their place until their rules are written; only state 1 would drive.
void BotTick(BattleSim&, BattleEvents&, int16_t) {}

}  // namespace ironfield
