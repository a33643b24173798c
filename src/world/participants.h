#pragma once
// The sides of a battle and who fights on them. The arrays are indexed from 1;
// element 0 exists, stays blank and is skipped, because indices are kept in
// tank records and elsewhere.
#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"

namespace ironfield {

struct Team {
    std::string Name;  // shown in the battle overlays
    Color Colour = 0;
    float Score = 0;
    int16_t Kills = 0;  // enemy tanks destroyed by the team's members

    bool operator==(const Team&) const = default;
};

struct Participant {
    std::string Name;
    bool IsPlayer = false;
    int16_t TankIndex = 0;  // in Tanks
    int16_t Team = 0;       // 1 or 2
    bool IsBot = false;
    int32_t SpawnIndex = 0;  // in SpawnPoints, which may hold a flag on every cell
    float DamageFromObjects = 0;  // received from exploding map objects
    float ObjectDamage = 0;  // dealt to map objects
    float TankDamage = 0;    // dealt to enemy tanks
    float DamageFromTanks = 0;  // received from shells and their bursts
    float DistanceDriven = 0;  // half the pixels the participant's tank moved
    int16_t Kills = 0;
    int16_t AllyKills = 0;

    bool operator==(const Participant&) const = default;
};

// Lives from one battle set-up to the next; the results screen still reads it.
struct BattleState {
    std::vector<Team> Teams = std::vector<Team>(1);
    std::vector<Participant> Participants = std::vector<Participant>(1);
    int16_t PlayerParticipant = 0;  // 0 while no battle runs
    int16_t PlayerTank = 0;         // the player's index in Tanks

    bool operator==(const BattleState&) const = default;
};

}  // namespace ironfield
