#include "battle/battle_sim.h"

namespace ironfield {

Tank* TankOfParticipant(BattleSim& sim, int16_t p) {
    if (p < 1 || size_t(p) >= sim.battle.Participants.size()) return nullptr;
    const int16_t t = sim.battle.Participants[size_t(p)].TankIndex;
    if (t < 1 || size_t(t) >= sim.tanks.Tanks.size()) return nullptr;
    return &sim.tanks.Tanks[size_t(t)];
}

Tank* PlayerTankOf(BattleSim& sim) { return TankOfParticipant(sim, sim.battle.PlayerParticipant); }

const Tank* PlayerTankOf(const BattleSim& sim) { return PlayerTankOf(const_cast<BattleSim&>(sim)); }

}  // namespace ironfield
