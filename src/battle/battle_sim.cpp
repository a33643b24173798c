/*
 * Bounds-checked lookups that turn a participant index, or the tank index a participant holds,
 * into a record, giving null for any index that names nothing.
 */
#include "battle/battle_sim.h"

namespace ironfield {

// Index 0 is refused as well as anything past the end, so slot 0 never counts as a participant.
Participant* ParticipantAt(BattleSim& sim, int16_t p) {
    return p > 0 && size_t(p) < sim.battle.Participants.size() ? &sim.battle.Participants[size_t(p)] : nullptr;
}

const Participant* ParticipantAt(const BattleSim& sim, int16_t p) {
    return ParticipantAt(const_cast<BattleSim&>(sim), p);
}

Tank* TankOfParticipant(BattleSim& sim, int16_t p) {
    if (!ParticipantAt(sim, p)) return nullptr;
    const int16_t t = sim.battle.Participants[size_t(p)].TankIndex;
    // A TankIndex below 1 means the participant has no tank.
    if (t < 1 || size_t(t) >= sim.tanks.Tanks.size()) return nullptr;
    return &sim.tanks.Tanks[size_t(t)];
}

Tank* PlayerTankOf(BattleSim& sim) { return TankOfParticipant(sim, sim.battle.PlayerParticipant); }

const Tank* PlayerTankOf(const BattleSim& sim) { return PlayerTankOf(const_cast<BattleSim&>(sim)); }

}  // namespace ironfield
