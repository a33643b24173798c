/*
 * Prepares a BattleSim for a battle or a test drive. LoadBattleGround clears everything and loads
 * a map and its route points. StartBattle or StartTestBattle then checks the flags and places the
 * player and any bots through Enlist. Problems are reported in events.setup rather than thrown.
 * Each refusal returns false before any participant is added.
 */
#include "battle/battle_setup.h"

#include <string>

#include "battle/battle_sim.h"
#include "tanks/catalogue.h"
#include "tanks/tank_create.h"
#include "world/map_file.h"

namespace ironfield {

namespace {

constexpr int16_t kBotsPerTeam = 5;

// A refusal carries no map name; only the loading problems in LoadBattleGround name the map.
void Refuse(BattleEvents& events, SetupProblem::Kind kind) { events.setup.push_back({kind, ""}); }

// Tanks, sprites and shells go; the catalogue is turned to the measured tick rate.
void EmptyBattleLists(BattleSim& sim) {
    // Each list keeps a default entry at index 0; the loops here start at 1.
    sim.tanks.Tanks.assign(1, Tank{});
    sim.Sprites.assign(1, Sprite{});
    sim.Projectiles.assign(1, Projectile{});
}

Team MakeTeam(const char* name, Color colour, float score) {
    Team team;
    team.Name = name;
    team.Colour = colour;
    team.Score = score;
    team.Kills = 0;
    return team;
}

// Counts every flag of the team, whether taken or free.
int32_t SpawnPointsOf(const BattleSim& sim, int16_t team) {
    int32_t count = 0;
    for (size_t i = 1; i < sim.map.SpawnPoints.size(); ++i)
        if (sim.map.SpawnPoints[i].Team == team) ++count;
    return count;
}

bool HasRoutePoints(const BattleSim& sim) { return sim.bots.BotWaypoints.size() > 1; }

// A participant on a free flag of its team, with its tank at the flag's centre.
// The flag must exist: the set-ups check the counts first.
int16_t Enlist(BattleSim& sim, Participant participant, int16_t type, const std::string& key, float angle) {
    // The spawn is used as an index unchecked. The set-ups refuse a result of 0 or -1 for the
    // player beforehand and count the bots' flags before calling this.
    const int32_t spawn = FindFreeSpawn(sim.map, sim.random, participant.Team, true);
    SpawnPoint& point = sim.map.SpawnPoints[size_t(spawn)];
    point.Occupied = true;
    participant.SpawnIndex = spawn;
    sim.battle.Participants.push_back(std::move(participant));
    // The index of the participant just pushed. StartBattle reads the player back as
    // Participants[1], so the player must be enlisted first.
    const int16_t p = int16_t(sim.battle.Participants.size() - 1);
    const float x = float(point.CellX * kCellSize + 12), y = float(point.CellY * kCellSize + 12);
    // An empty key picks the tank by type number, and any other key picks it by catalogue name.
    const int16_t tank = key.empty() ? CreateTankOfType(sim.tanks, sim.battle, type, p, x, y, angle)
                                     : CreateTank(sim.tanks, sim.battle, key, p, x, y, angle);
    sim.battle.Participants[size_t(p)].TankIndex = tank;
    return p;
}

Participant Player(const std::string& name) {
    Participant player;
    player.Name = name;
    player.IsPlayer = true;
    player.Team = 1;
    return player;
}

Participant Bot(const std::string& name, int16_t team) {
    Participant bot;
    bot.Name = name;
    bot.IsBot = true;
    bot.Team = team;
    return bot;
}

}  // namespace

void ClearBattle(BattleSim& sim) {
    EmptyBattleLists(sim);
    sim.Effects.assign(1, Effect{});
    sim.battle = BattleState{};
    ClearWaypoints(sim.bots);
    sim.mode = BattleMode::None;
}

bool LoadBattleGround(BattleSim& sim, const Log& log, const std::filesystem::path& mapsDir, const std::string& name,
                      ClockReading clock, BattleEvents& events) {
    ClearBattle(sim);
    if (!LoadMap(sim.map, sim.random, clock, log, mapsDir, name)) {
        events.setup.push_back({SetupProblem::Kind::MapNotLoaded, name});
        return false;
    }
    if (!LoadWaypoints(sim.bots, log, mapsDir, name))
        events.setup.push_back({SetupProblem::Kind::RoutePointsNotLoaded, name});
    return true;
}

// The camera starts 720 and 450 pixels left of and above the point, then is clamped to the map.
// For example, a tank at (300, 200) gives a camera at (0, 0).
void CentreCameraOn(BattleSim& sim, float x, float y) {
    MapState& map = sim.map;
    map.CameraX = x - 720;
    map.CameraY = y - 450;
    if (map.CameraX < 0) map.CameraX = 0;
    if (map.CameraY < 0) map.CameraY = 0;
    if (map.CameraX + float(map.ViewCellsX * kCellSize) > float(map.MapWidth * kCellSize))
        map.CameraX = float(map.MapWidth * kCellSize - map.ViewCellsX * kCellSize);
    if (map.CameraY + float(map.ViewCellsY * kCellSize) > float(map.MapHeight * kCellSize))
        map.CameraY = float(map.MapHeight * kCellSize - map.ViewCellsY * kCellSize);
}

void CreateBaseCounters(BattleSim& sim) {
    // Every base gets one counter per entry of Teams, so this must run after all teams are added.
    for (size_t b = 1; b < sim.map.Bases.size(); ++b) sim.map.Bases[b].TeamCounters.assign(sim.battle.Teams.size(), 0);
}

void ResetBattleFlow(BattleSim& sim, uint32_t clock) {
    sim.flow = BattleFlow{};
    sim.flow.CountdownActive = true;
    sim.flow.CountdownStart = clock;
    sim.Reversing = false;
}

bool StartBattle(BattleSim& sim, const BattleChoice& choice, BattleEvents& events) {
    EmptyBattleLists(sim);
    FillTankTypes(sim.tanks, choice.tickRate);
    ResetSpawnPoints(sim.map);
    sim.battle = BattleState{};
    sim.mode = BattleMode::Battle;

    // A result of 0 is refused as no player flag and -1 as flags taken.
    const int32_t s = FindFreeSpawn(sim.map, sim.random, 1, true);
    if (s == 0) {
        Refuse(events, SetupProblem::Kind::NoPlayerFlag);
        return false;
    }
    // Ten tanks need five flags a side; a battle does not start with tanks missing.
    const bool bots = HasRoutePoints(sim);
    // With route points, each team needs at least five flags, counted whether taken or free.
    // Without route points, the player plays alone and only team 1 is made.
    if (s == -1 || (bots && (SpawnPointsOf(sim, 1) < kBotsPerTeam || SpawnPointsOf(sim, 2) < kBotsPerTeam))) {
        Refuse(events, SetupProblem::Kind::FlagsTaken);
        return false;
    }

    sim.battle.Teams.push_back(MakeTeam("Бывалые", Rgb(255, 255, 0), 0));
    sim.battle.PlayerParticipant = Enlist(sim, Player(choice.playerName), choice.tankType, "", 0);
    sim.battle.PlayerTank = sim.battle.Participants[1].TankIndex;
    const Tank& player = sim.tanks.Tanks[size_t(sim.battle.PlayerTank)];
    CentreCameraOn(sim, player.X, player.Y);
    sim.bots.CurrentRoute = 1;
    if (!bots) {
        CreateBaseCounters(sim);
        return true;
    }

    sim.battle.Teams.push_back(MakeTeam("Раки", Rgb(192, 0, 0), 0));
    // Participants 2 to 5 are team 1's bots and 6 to 10 are team 2's, named "Bot #1" to "Bot #9".
    // Each gets a random tank key, and team 2 starts at angle 3.14159.
    for (int16_t i = 2; i <= 2 * kBotsPerTeam; ++i) {
        const int16_t team = i <= kBotsPerTeam ? 1 : 2;
        const float angle = team == 1 ? 0.0f : 3.14159f;
        const std::string key = RandomTankKey(sim.random);
        const int16_t p = Enlist(sim, Bot("Bot #" + std::to_string(i - 1), team), 0, key, angle);
        // Only these bots get BotState 1; the test bot in StartTestBattle keeps 0.
        sim.tanks.Tanks[size_t(sim.battle.Participants[size_t(p)].TankIndex)].BotState = 1;
    }
    CreateBaseCounters(sim);
    return true;
}

bool StartTestBattle(BattleSim& sim, int32_t tickRate, BattleEvents& events) {
    EmptyBattleLists(sim);
    ResetSpawnPoints(sim.map);
    const int32_t s = FindFreeSpawn(sim.map, sim.random, 1, true);
    if (s == 0) {
        Refuse(events, SetupProblem::Kind::NoPlayerFlag);
        return false;
    }
    const bool bot = HasRoutePoints(sim);
    // A test drive needs a free player flag and, when there are route points, at least one flag of
    // team 2.
    if (s == -1 || (bot && SpawnPointsOf(sim, 2) < 1)) {
        Refuse(events, SetupProblem::Kind::FlagsTaken);
        return false;
    }
    sim.battle = BattleState{};
    sim.mode = BattleMode::TestBattle;
    // Both test teams start at a score of 1000, while battle teams start at 0.
    sim.battle.Teams.push_back(MakeTeam("Burrowfox", Rgb(255, 255, 0), 1000));
    if (bot) sim.battle.Teams.push_back(MakeTeam("ForeverBot", Rgb(192, 0, 0), 1000));
    CreateBaseCounters(sim);
    // The lists are emptied again after the checks, and the tank types are filled only now for
    // tickRate.
    EmptyBattleLists(sim);
    FillTankTypes(sim.tanks, tickRate);
    Participant player = Player("Player");
    sim.battle.PlayerParticipant = Enlist(sim, std::move(player), 0, "kv-1", 0);
    const Tank& tank = sim.tanks.Tanks[size_t(sim.battle.Participants[1].TankIndex)];
    CentreCameraOn(sim, tank.X, tank.Y);
    sim.bots.CurrentRoute = 1;
    if (!bot) return true;
    // The test bot neither drives nor shoots: its state stays 0.
    Enlist(sim, Bot("Bot", 2), 0, "t-54", 3.14159f);
    return true;
}

}  // namespace ironfield
