#pragma once
// A small battle for the rule tests: an open walled field, two teams, and helpers to
// put objects on cells and tanks on the field without the spawning rules.
#include <string>

#include "battle/battle_events.h"
#include "battle/battle_sim.h"
#include "tanks/catalogue.h"
#include "tanks/tank_create.h"
#include "world/map_kinds.h"
#include "world_map_fixture.h"

namespace ironfield {

struct BattleFixture {
    BattleSim sim;
    BattleEvents events;

    explicit BattleFixture(int16_t size = 20, uint32_t seed = 7) {
        sim.random.FixSeed(seed);
        sim.map = NewTestMap(size, sim.random);
        sim.options.Use_Sound = false;
        for (const char* name : {"Зелёные", "Красные"}) {
            Team team;
            team.Name = name;
            sim.battle.Teams.push_back(team);
        }
        sim.mode = BattleMode::Battle;
        FillTankTypes(sim.tanks, 60);
    }

    // Object of a cell on a map built whole (one object per cell, row by row).
    ObjectIndex At(int cx, int cy) const { return ObjectIndex(cy * (sim.map.MapWidth + 1) + cx + 1); }
    MapObject& Object(int cx, int cy) { return sim.map.MapObjects[size_t(At(cx, cy))]; }

    // Turns a cell into a fresh object of `kind`.
    ObjectIndex Put(int cx, int cy, int kind) {
        MapObject& o = Object(cx, cy);
        MapObject fresh = NewMapObjectRecord(kind);
        fresh.X = o.X;
        fresh.Y = o.Y;
        fresh.CellX = o.CellX;
        fresh.CellY = o.CellY;
        o = fresh;
        sim.map.MapGrid[size_t(cy * (sim.map.MapWidth + 1) + cx)] = uint8_t(kind);
        return At(cx, cy);
    }

    // A participant of `team` with a tank of `key` at (x, y) facing `angle`; returns the participant.
    int16_t AddTank(int16_t team, float x, float y, float angle = 0, const char* key = "kv-1") {
        Participant p;
        // Appended rather than prefixed: GCC 12 warns falsely about "p" + std::string.
        p.Name = "p";
        p.Name += std::to_string(sim.battle.Participants.size());
        p.Team = team;
        sim.battle.Participants.push_back(p);
        const int16_t index = int16_t(sim.battle.Participants.size() - 1);
        sim.battle.Participants.back().TankIndex = CreateTank(sim.tanks, sim.battle, key, index, x, y, angle);
        return index;
    }

    Tank& TankOf(int16_t participant) { return *TankOfParticipant(sim, participant); }
    Participant& ParticipantOf(int16_t p) { return sim.battle.Participants[size_t(p)]; }
};

}  // namespace ironfield
