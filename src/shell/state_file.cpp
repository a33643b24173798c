/*
 * Turns the game's state into indented JSON and writes it to each file the platform asks for, once
 * per frame after presentation. StateJson assembles the screen, pause, pacing and battle fields
 * from helpers that each build one part, most of them skipping slot 0 of their arrays. Fields that
 * do not apply, such as a closed notice or the editor off its screen, come out as null.
 * ordered_json keeps the keys in the order they are written.
 */
#include "shell/state_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "battle/battle_hash.h"
#include "shell/game.h"
#include "tanks/catalogue.h"
#include "view/countdown_drawing.h"

namespace ironfield {

namespace {

using json = nlohmann::ordered_json;

json NoticeJson(const NoticePanel& panel) {
    // A closed notice is null. An open one lists only its non-empty lines.
    if (!panel.NoticeOpen) return nullptr;
    json lines = json::array();
    for (const std::string& line : panel.shown.NoticeLines)
        if (!line.empty()) lines.push_back(line);
    return {{"title", panel.shown.NoticeTitle}, {"lines", lines}};
}

// Seconds left on a running countdown, null when it does not run.
json CountdownJson(bool active, uint32_t start, uint32_t now, int32_t seconds) {
    if (!active) return nullptr;
    // StateJson passes 10 seconds for the start countdown and 15 for the end countdown.
    return CountdownRemaining(now, start, seconds);
}

// The catalogue key of a battle tank's type ("kv-1"), found by its name.
std::string TankKey(const BattleSim& sim, const Tank& t) {
    // Slot 0 is skipped. The first type whose full name matches gives the key from kTankTypeKeys
    // at the same index, and no match gives an empty key.
    for (size_t i = 1; i < sim.tanks.TankTypes.size(); ++i)
        if (sim.tanks.TankTypes[i].FullName == t.FullName) return std::string(kTankTypeKeys[i]);
    return "";
}

json TeamsJson(const BattleSim& sim) {
    json teams = json::array();
    // Teams and participants start at slot 1, so the lists leave out slot 0.
    for (size_t i = 1; i < sim.battle.Teams.size(); ++i) {
        const Team& t = sim.battle.Teams[i];
        teams.push_back({{"name", t.Name}, {"score", t.Score}, {"kills", t.Kills}});
    }
    return teams;
}

json ParticipantsJson(const BattleSim& sim) {
    json list = json::array();
    for (size_t i = 1; i < sim.battle.Participants.size(); ++i) {
        const Participant& p = sim.battle.Participants[i];
        // A TankIndex of 0, or one past the end of the tank list, gives a null tank rather than an
        // out-of-range read.
        const bool hasTank = p.TankIndex >= 1 && size_t(p.TankIndex) < sim.tanks.Tanks.size();
        list.push_back({{"name", p.Name},
                        {"team", p.Team},
                        {"tank", hasTank ? json(TankKey(sim, sim.tanks.Tanks[size_t(p.TankIndex)])) : json(nullptr)},
                        {"is_bot", p.IsBot},
                        {"kills", p.Kills},
                        {"ally_kills", p.AllyKills},
                        {"tank_damage", p.TankDamage},
                        {"object_damage", p.ObjectDamage},
                        {"distance_driven", p.DistanceDriven}});
    }
    return list;
}

json TanksJson(const BattleSim& sim) {
    json list = json::array();
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        list.push_back({{"key", TankKey(sim, t)},
                        {"team", t.Team},
                        {"participant", t.ParticipantIndex},
                        {"x", t.X},
                        {"y", t.Y},
                        {"hull_angle", t.HullAngle},
                        {"turret_angle", t.TurretAngle},
                        {"speed", t.Speed},
                        {"hit_points", t.HitPoints},
                        {"max_hit_points", t.MaxHitPoints},
                        {"ammo", t.Ammo},
                        {"loaded", t.Loaded},
                        {"destroyed", t.Destroyed},
                        {"dispersion", t.Dispersion},
                        {"bot_route", t.BotRoute},
                        {"bot_point", t.BotPoint}});
    }
    return list;
}

json ProjectilesJson(const BattleSim& sim) {
    json list = json::array();
    for (size_t i = 1; i < sim.Projectiles.size(); ++i) {
        const Projectile& p = sim.Projectiles[i];
        // Inactive projectiles are left out, so list positions do not match projectile slots.
        if (p.Active) list.push_back({{"x", p.X}, {"y", p.Y}, {"owner", p.Owner}});
    }
    return list;
}

json EffectsJson(const BattleSim& sim) {
    json list = json::array();
    // Unlike the other lists, effects are read from slot 0 on, but only the active ones.
    for (const Effect& e : sim.Effects)
        if (e.Active) list.push_back({{"text", e.Text}, {"x", e.X}, {"y", e.Y}});
    return list;
}

// Objects that have taken damage or been destroyed.
json DamagedCellsJson(const MapState& map) {
    json list = json::array();
    for (size_t i = 1; i < map.MapObjects.size(); ++i) {
        const MapObject& o = map.MapObjects[i];
        // An object counts as destroyed only with both a destroyed kind and no hit points left.
        // One at 10 of 10 hit points is skipped; one at 4 of 10 is listed, destroyed or not.
        const bool destroyed = o.DestroyedKind != 0 && o.HitPoints <= 0;
        if (o.HitPoints >= o.MaxHitPoints && !destroyed) continue;
        list.push_back({{"x", o.CellX}, {"y", o.CellY}, {"kind", o.KindKey}, {"hit_points", o.HitPoints}});
    }
    return list;
}

// The editor's fields, brush and history; null on the other screens.
json EditorJson(const Game& game) {
    const auto& controls = game.menu.MenuControls;
    // Off the editor, or without both the name and size fields, the editor field is null.
    if (game.ScreenState != ScreenEditor || controls.size() < 3) return nullptr;
    const EditHistory& h = game.editor.history;
    // Controls 1 and 2 are the name and size fields. With 5 recorded steps of which 3 are done,
    // undo_steps is 3 and redo_steps is 2.
    return {{"name_field", controls[1].Text},
            {"size_field", controls[2].Text},
            {"brush", game.editor.Brush.KindKey},
            {"undo_steps", h.done},
            {"redo_steps", h.steps.size() - h.done},
            {"help", game.editor.HelpOpen}};
}

}  // namespace

std::string StateJson(const Game& game) {
    const BattleSim& sim = game.sim;
    const MapState& map = sim.map;
    // Countdowns are measured against the battle input's clock, not the platform's.
    const uint32_t now = sim.input.Clock;
    int sprites = 0;
    for (const Sprite& s : sim.Sprites) sprites += s.Active ? 1 : 0;
    const std::string mapName = game.maps.SelectedName();
    // The map size is reported as MapWidth + 1, so a MapWidth of 100 appears as 101. The waypoint
    // count leaves out slot 0.
    const json state = {
        {"screen", game.ScreenState},
        {"paused", IsPaused(game.pause)},
        {"world_ticks", sim.flow.WorldTicks},
        {"hash", HashText(BattleHash(sim))},
        {"tick_rate", game.pacing.TickRate},
        {"camera", {map.CameraX, map.CameraY}},
        {"map", {{"name", mapName}, {"size", map.MapWidth + 1}}},
        {"notice", NoticeJson(game.notice)},
        {"countdown", CountdownJson(sim.flow.CountdownActive, sim.flow.CountdownStart, now, 10)},
        {"end_countdown", CountdownJson(sim.flow.EndCountdownActive, sim.flow.EndCountdownStart, now, 15)},
        {"player", sim.battle.PlayerParticipant},
        {"current_route", sim.bots.CurrentRoute},
        {"waypoints", sim.bots.BotWaypoints.size() - 1},
        {"teams", TeamsJson(sim)},
        {"participants", ParticipantsJson(sim)},
        {"tanks", TanksJson(sim)},
        {"projectiles", ProjectilesJson(sim)},
        {"sprites", sprites},
        {"effects", EffectsJson(sim)},
        {"damaged_cells", DamagedCellsJson(map)},
        {"editor", EditorJson(game)},
    };
    return state.dump(2) + "\n";
}

void WriteRequestedStates(Game& game) {
    std::string file;
    // Every pending request is handled in the same frame, and the state is rebuilt for each file.
    while (game.platform.NextStateRequest(file)) {
        const std::string json = StateJson(game);
        Error error;
        // A failed write is reported on stderr, and the loop goes on to the next request.
        if (!ReplaceFile(file, json.data(), json.size(), error)) {
            std::fprintf(stderr, "Ironfield: cannot write state %s: %s\n", file.c_str(), error.description.c_str());
        }
    }
}

}  // namespace ironfield
