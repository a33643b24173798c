#pragma once
// What happened in a battle, told as facts in the order they happened. The rules
// only report; the shell turns the facts into pictures, sounds, notices and screens.
#include <cstdint>
#include <string>
#include <vector>

#include "base/log.h"
#include "world/map_model.h"

namespace ironfield {

// A change to the pre-rendered map: a cell that changed and is drawn again, or a
// track mark (a 15-pixel line ANDed into the map in dark grey).
struct SurfaceOp {
    enum class Kind : uint8_t { RedrawCell, TrackLine };
    Kind kind = Kind::RedrawCell;
    ObjectIndex object = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A shell left a gun.
struct ShotFired {
    int16_t participant = 0;  // whose tank fired
    int16_t shellType = 0;    // 1 armour-piercing, 2 high-explosive

    bool operator==(const ShotFired&) const = default;
};

// What kept a battle or a test drive from being set up as chosen.
struct SetupProblem {
    enum class Kind : uint8_t {
        MapNotLoaded,          // the map file could not be read: there is nothing to fight on
        RoutePointsNotLoaded,  // the map's route points could not be read: no bots join
        NoPlayerFlag,          // the map has no green flag: no tank is placed
        FlagsTaken,            // too few free flags for the tanks: no tank is placed
    };
    Kind kind = Kind::MapNotLoaded;
    std::string map;  // the map's name, where the set-up loaded one

    bool operator==(const SetupProblem&) const = default;
};

struct BattleEvents {
    std::vector<SurfaceOp> surface;  // in the order the map changed
    std::vector<ShotFired> shots;    // in the order fired
    // Keys that acted once for their press (the toggles, the route-point keys,
    // Escape): they act again only after being let go and pressed anew.
    std::vector<int> keysUsed;
    std::vector<SetupProblem> setup;  // in the order met
    bool decided = false;     // a team was left alone or held a base: the closing countdown began
    bool resultsDue = false;  // the closing countdown ran out: the results follow this frame
    bool battleLeft = false;  // Escape left the battle (a test drive ends in place instead)

    const Log* log = nullptr;  // where failures of the rules are written; null: nowhere

    // Forgets the facts; the log stays.
    void Clear() {
        const Log* keep = log;
        *this = BattleEvents{};
        log = keep;
    }
    void RedrawCell(ObjectIndex object) { surface.push_back({SurfaceOp::Kind::RedrawCell, object, 0, 0, 0, 0}); }
    void TrackLine(float x1, float y1, float x2, float y2) {
        surface.push_back({SurfaceOp::Kind::TrackLine, 0, x1, y1, x2, y2});
    }
};

}  // namespace ironfield
