#pragma once
// What the battle rules ask of the world outside, in the order asked. The shell
// applies them after the step; the view paints the surface operations in order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "world/map_model.h"

namespace ironfield {

// A change to the pre-rendered map: a cell to draw again, or a track mark (a
// 15-pixel line ANDed into the map in dark grey).
struct SurfaceOp {
    enum class Kind : uint8_t { RedrawCell, TrackLine };
    Kind kind = Kind::RedrawCell;
    ObjectIndex object = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A notice panel the rules open.
struct NoticeRequest {
    std::string title;
    std::vector<std::string> lines;
    int32_t nextState = 0;
    bool hasNextState = false;
};

struct BattleEvents {
    std::vector<SurfaceOp> surface;
    std::vector<std::string> sounds;  // paths relative to the game folder
    std::vector<int> releasedKeys;    // key flags the rules cleared
    std::optional<NoticeRequest> notice;
    int32_t nextScreen = -1;  // the screen the rules switch to, -1 for none

    const Log* log = nullptr;  // where failures of the rules are written; null: nowhere

    // Empties the requests; the log stays.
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
