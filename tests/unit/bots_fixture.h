#pragma once
// A small battle for the bot rules: an open 51 x 51 map, tanks placed by hand
// for two teams, and route points added by hand.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_sim.h"
#include "bots/bot_behaviour.h"
#include "tanks/catalogue.h"
#include "tanks/tank_create.h"
#include "world/map_kinds.h"
#include "world_map_fixture.h"

namespace ironfield {

class BotsTest : public testing::Test {
protected:
    BotsTest() {
        sim.map = NewTestMap(50, sim.random);
        FillTankTypes(sim.tanks, 20);
        sim.battle.Teams.resize(3);
        sim.Projectiles.assign(1, Projectile{});
    }

    // A tank of `key` for a new participant of `team`; a bot drives by the rules.
    int16_t AddTank(int16_t team, const std::string& key, float x, float y, float angle, bool bot = true) {
        Participant p;
        p.Team = team;
        p.IsBot = bot;
        sim.battle.Participants.push_back(p);
        const int16_t index = int16_t(sim.battle.Participants.size() - 1);
        const int16_t tank = CreateTank(sim.tanks, sim.battle, key, index, x, y, angle);
        sim.battle.Participants[size_t(index)].TankIndex = tank;
        Tank& t = sim.tanks.Tanks[size_t(tank)];
        if (bot) t.BotState = 1;
        t.Loaded = true;
        t.Ammo = 10;
        t.Dispersion = t.DispersionMin;
        return tank;
    }

    void AddPoint(int16_t route, int16_t cellX, int16_t cellY) {
        AddWaypoint(sim.bots, Log{}, cellX, cellY, 0, 0, 0, route, 0);
    }

    // The tank was just stopped by an object of `kind` in cell (cx, cy).
    void BlockBy(int16_t tank, int kind, int16_t cx, int16_t cy) {
        MapObject o = NewMapObjectRecord(kind);
        o.CellX = cx, o.CellY = cy;
        o.X = float(cx * kCellSize), o.Y = float(cy * kCellSize);
        Tank& t = T(tank);
        t.LastObstacle = o;
        t.CanMove = false;
        t.CouldMove = true;
    }

    void Tick(int16_t tank) { BotTick(sim, events, tank); }
    Tank& T(int16_t tank) { return sim.tanks.Tanks[size_t(tank)]; }
    size_t Shells() const { return sim.Projectiles.size() - 1; }

    BattleSim sim;
    BattleEvents events;
};

}  // namespace ironfield
