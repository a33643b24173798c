#pragma once
// Bot route points: numbered chains of map cells with the hull and turret angles
// of the tank that recorded them, kept beside the map in maps/<name>.wpb (the
// extension in any letter case, as for maps).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"

namespace ironfield {

struct BotWaypoint {
    int16_t Route = 0;
    int16_t CellX = 0, CellY = 0;
    int16_t Reserved1 = 0;
    bool Targeted = false;  // some bot is heading for this point
    int32_t RecordTag = 0;
    int16_t Reserved2 = 0;
    float HullAngle = 0;
    float TurretAngle = 0;
    int16_t Reserved3 = 0;

    bool operator==(const BotWaypoint&) const = default;
};

// Bytes of one point in the file.
constexpr size_t kWaypointRecordSize = 26;
// Point indices are 16-bit, so a list never holds more points than this.
constexpr size_t kMaxWaypoints = 32767;

struct BotState {
    std::vector<BotWaypoint> BotWaypoints{1};  // element 0 stays blank, yet is written to the file
    int16_t CurrentRoute = 1;  // route that newly recorded points join

    bool operator==(const BotState&) const = default;
};

void AddWaypoint(BotState& bots, const Log& log, int16_t cellX, int16_t cellY, float hullAngle, float turretAngle,
                 int16_t reserved, int16_t route, int32_t recordTag);
void ClearWaypoints(BotState& bots);

// The whole list as the file holds it, slot 0 included.
std::vector<uint8_t> WaypointFileBytes(const BotState& bots);

bool SaveWaypoints(const BotState& bots, const Log& log, const std::filesystem::path& mapsDir, const std::string& name);
// On failure the points in memory stay as they were.
bool LoadWaypoints(BotState& bots, const Log& log, const std::filesystem::path& mapsDir, const std::string& name);

// The first point after `after` on the route, 0 when none.
int16_t NextRoutePoint(const BotState& bots, int16_t route, int16_t after);

// The point off the route of point `current` whose cell centre is nearest to (x, y);
// ties keep the lower index. 0 when none.
int16_t NearestPointOffRoute(const BotState& bots, float x, float y, int16_t current);

}  // namespace ironfield
