#pragma once
// Setting up a battle: teams, participants and their tanks on the spawn flags.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/log.h"
#include "base/random.h"
#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// What the menus chose for a battle.
struct BattleChoice {
    std::string playerName;
    int16_t tankType = 1;  // catalogue index of the player's tank
    int32_t tickRate = 0;  // the measured rate the catalogue's per-second figures are turned with
};

// Empties everything a battle leaves behind with the map: route points, tanks,
// participants, teams, shells, sprites and texts. Done before a new map is made or loaded.
void ClearBattle(BattleSim& sim);

// The map `name` and its route points from the maps folder, for a battle, with the
// battle's leftovers cleared first. A map that cannot be loaded leaves nothing to
// fight on (false); route points that cannot be loaded leave the battle without
// bots. Either is told as a set-up problem; the log has the failure.
bool LoadBattleGround(BattleSim& sim, const Log& log, const std::filesystem::path& mapsDir, const std::string& name,
                      ClockReading clock, BattleEvents& events);

// The view's top-left on the tank, kept inside the map.
void CentreCameraOn(BattleSim& sim, float x, float y);

// Sizes every base's per-team capture counters to the teams and zeroes them.
void CreateBaseCounters(BattleSim& sim);

// The battle from the menu: the player on a green flag and, on a map with route
// points, four bots beside and five against. Tells of a set-up problem and creates
// no tanks when a flag is missing. Returns whether the battle can start.
bool StartBattle(BattleSim& sim, const BattleChoice& choice, BattleEvents& events);

// The editor's test drive: the player's kv-1 and, on a map with route points, a
// t-54 opposite that stands still. Tells of a set-up problem when a flag is missing.
// Returns whether it started.
bool StartTestBattle(BattleSim& sim, int32_t tickRate, BattleEvents& events);

// The start of a battle's flow: the countdown from `clock`, the HUD parts shown.
void ResetBattleFlow(BattleSim& sim, uint32_t clock);

}  // namespace ironfield
