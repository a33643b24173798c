#pragma once
// What each pinned battle is there to show, read from the battle frame by frame as it
// plays: the generator keeps a battle only when it shows its fact, and the golden
// test checks the fact again on the replay.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_sim.h"
#include "battle/frame_input.h"
#include "tanks/controls.h"
#include "world/map_kinds.h"

namespace ironfield {

// The facts a golden can be named for, as the manifest writes them.
inline const std::vector<std::string>& GoldenFactNames() {
    static const std::vector<std::string> names = {"fight",     "burst",    "barrel-chain", "base-capture",
                                                   "last-team", "ally-fire", "escape"};
    return names;
}

struct GoldenFacts {
    int32_t mostBarrelsInAFrame = 0;     // barrels destroyed by one frame of the rules
    int32_t mostObjectsHurtInAFrame = 0;  // map objects that lost hit points in one frame
    bool barrelsOnMap = false;
    bool playerFiresHighExplosive = false;
    int32_t allyKills = 0;
    bool tankHit = false;              // some tank took damage from a shell
    bool leftWithEscape = false;       // the battle ended with Escape, not on the results
    bool decided = false;              // one team left, or a base held
    bool resultsDue = false;           // decided, and the end countdown ran out
    bool baseHeld = false;             // a team's capture of a base reached its limit
    int32_t teams = 0;                 // teams in the battle
    int32_t teamsLiving = 0;           // teams with a living tank at the end
};

// Watches a battle frame by frame. Following every map object costs a look at each
// cell per frame; only the goldens about objects ask for it.
class FactWatch {
public:
    explicit FactWatch(bool watchObjects) : watchObjects_(watchObjects) {}

    void Frame(const BattleSim& sim, const FrameInput& frame) {
        lastFrame_ = frame;
        if (!watchObjects_) return;
        const auto& objects = sim.map.MapObjects;
        if (hitPoints_.empty()) {
            for (const MapObject& o : objects) hitPoints_.push_back(o.HitPoints);
            for (uint8_t kind : sim.map.MapGrid) facts_.barrelsOnMap = facts_.barrelsOnMap || kind == KindBarrels;
            return;
        }
        int32_t hurt = 0, barrels = 0;
        for (size_t i = 1; i < objects.size() && i < hitPoints_.size(); ++i) {
            const int16_t before = hitPoints_[i], now = objects[i].HitPoints;
            if (now >= before) continue;
            ++hurt;
            const size_t cell = size_t(objects[i].CellY) * size_t(sim.map.MapWidth + 1) + size_t(objects[i].CellX);
            if (before > 0 && now <= 0 && cell < sim.map.MapGrid.size() && sim.map.MapGrid[cell] == KindBarrels)
                ++barrels;
            hitPoints_[i] = now;
        }
        facts_.mostObjectsHurtInAFrame = std::max(facts_.mostObjectsHurtInAFrame, hurt);
        facts_.mostBarrelsInAFrame = std::max(facts_.mostBarrelsInAFrame, barrels);
    }

    // The facts once the battle's last frame has run.
    GoldenFacts Facts(const BattleSim& sim) const {
        GoldenFacts f = facts_;
        const Tank* player = PlayerTankOf(sim);
        f.playerFiresHighExplosive = player && player->ShellType == 2;
        for (size_t p = 1; p < sim.battle.Participants.size(); ++p) {
            f.allyKills += sim.battle.Participants[p].AllyKills;
            f.tankHit = f.tankHit || sim.battle.Participants[p].DamageFromTanks > 0;
        }
        std::vector<bool> living(sim.battle.Teams.size(), false);
        for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
            const Tank& t = sim.tanks.Tanks[i];
            if (!t.Destroyed && t.Team >= 1 && size_t(t.Team) < living.size()) living[size_t(t.Team)] = true;
        }
        f.teams = int32_t(living.size()) - 1;
        f.teamsLiving = int32_t(std::count(living.begin() + std::min<size_t>(1, living.size()), living.end(), true));
        for (size_t b = 1; b < sim.map.Bases.size(); ++b)
            for (int16_t count : sim.map.Bases[b].TeamCounters)
                f.baseHeld = f.baseHeld || count >= sim.map.Bases[b].CaptureLimit;
        const BattleFlow& flow = sim.flow;
        f.resultsDue = flow.EndCountdownActive && int32_t(sim.input.Clock - flow.EndCountdownStart) >= 15000;
        f.decided = flow.EndCountdownActive;
        f.leftWithEscape = !f.resultsDue && lastFrame_.KeyStates[KeyEscape];
        return f;
    }

private:
    bool watchObjects_;
    std::vector<int16_t> hitPoints_;
    FrameInput lastFrame_;
    GoldenFacts facts_;
};

// Whether the goldens about objects need the objects followed.
inline bool FactWatchesObjects(const std::string& fact) { return fact == "burst" || fact == "barrel-chain"; }

// Whether the facts show `fact`.
inline bool ShowsFact(const GoldenFacts& f, const std::string& fact) {
    if (fact == "fight") return f.tankHit && (f.leftWithEscape || f.resultsDue);
    // A plain shell hurts one object per frame; a burst hurts those around the hit too.
    if (fact == "burst") return f.playerFiresHighExplosive && !f.barrelsOnMap && f.mostObjectsHurtInAFrame >= 3;
    if (fact == "barrel-chain") return !f.playerFiresHighExplosive && f.mostBarrelsInAFrame >= 3;
    if (fact == "base-capture") return f.resultsDue && f.baseHeld && f.teams == 2 && f.teamsLiving == 2;
    if (fact == "last-team") return f.resultsDue && !f.baseHeld && f.teams == 2 && f.teamsLiving == 1;
    if (fact == "ally-fire") return f.allyKills >= 1;
    if (fact == "escape") return f.leftWithEscape && !f.decided;
    return false;
}

}  // namespace ironfield
