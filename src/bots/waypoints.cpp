/*
 * Converts bot route points between memory and the 26-byte little-endian records of the .wpb file,
 * and keeps the in-memory list whose slot 0 is a blank placeholder. Saving encodes every slot and
 * hands the bytes to ReplaceFile; loading reads under a size limit, rounds the length to whole
 * records, decodes slots 1 onward and swaps the new list in only when all of that succeeded. The
 * route lookups walk the list from index 1, so index 0 doubles as "no point". Failures are logged
 * with an error number and description, not thrown.
 */
#include "bots/waypoints.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>

#include "base/error.h"
#include "base/numeric.h"
#include "world/geometry.h"
#include "world/map_model.h"
#include "world/map_storage.h"

namespace ironfield {

namespace {

void LogFailure(const Log& log, const std::string& what, const Error& error) {
    WriteLog(log, what + " #" + std::to_string(error.number) + ": " + error.description, LogException);
}

// Low byte first; the unsigned cast keeps the two's-complement bits, so -2 is written as FE FF.
void Put16(uint8_t* at, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    at[0] = uint8_t(v & 0xFF);
    at[1] = uint8_t(v >> 8);
}

void Put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t((v >> (8 * i)) & 0xFF);
}

void PutFloat(uint8_t* at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(at, bits);
}

// The inverse of Put16: FE FF becomes 0xFFFE, then -2 after the cast.
int16_t Get16(const uint8_t* at) { return static_cast<int16_t>(uint16_t(at[0] | (at[1] << 8))); }

uint32_t Get32(const uint8_t* at) {
    return uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24);
}

// An angle that is not a number would poison every bot and drawing that uses it.
float GetAngle(const uint8_t* at) {
    const uint32_t bits = Get32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// Offsets: route 0, cells 2 and 4, reserved 6, flag 8, four-byte tag 10, reserved 14, angles 16
// and 20, reserved 24, ending at 26.
void Encode(const BotWaypoint& point, uint8_t* at) {
    Put16(at + 0, point.Route);
    Put16(at + 2, point.CellX);
    Put16(at + 4, point.CellY);
    Put16(at + 6, point.Reserved1);
    Put16(at + 8, FlagToFile(point.Targeted));
    Put32(at + 10, static_cast<uint32_t>(point.RecordTag));
    Put16(at + 14, point.Reserved2);
    PutFloat(at + 16, point.HullAngle);
    PutFloat(at + 20, point.TurretAngle);
    Put16(at + 24, point.Reserved3);
}

// Reads the offsets Encode writes; a non-finite angle comes back as 0.
BotWaypoint Decode(const uint8_t* at) {
    BotWaypoint point;
    point.Route = Get16(at + 0);
    point.CellX = Get16(at + 2);
    point.CellY = Get16(at + 4);
    point.Reserved1 = Get16(at + 6);
    point.Targeted = FlagFromFile(Get16(at + 8));
    point.RecordTag = static_cast<int32_t>(Get32(at + 10));
    point.Reserved2 = Get16(at + 14);
    point.HullAngle = GetAngle(at + 16);
    point.TurretAngle = GetAngle(at + 20);
    point.Reserved3 = Get16(at + 24);
    return point;
}

Error TooManyPointsError() { return Error{EOVERFLOW, "больше 32767 точек маршрута"}; }

}  // namespace

void AddWaypoint(BotState& bots, const Log& log, int16_t cellX, int16_t cellY, float hullAngle, float turretAngle,
                 int16_t reserved, int16_t route, int32_t recordTag) {
    const std::string what = "Ошибка создания точки маршрута бота";
    // A full list logs the error and is left unchanged.
    if (bots.BotWaypoints.size() > kMaxWaypoints) return LogFailure(log, what, TooManyPointsError());
    BotWaypoint point;
    point.Route = route;
    point.CellX = cellX;
    point.CellY = cellY;
    point.RecordTag = recordTag;
    point.HullAngle = hullAngle;
    point.TurretAngle = turretAngle;
    point.Reserved3 = reserved;
    // On running out of memory the point is logged and dropped, and the list keeps its earlier
    // contents.
    try {
        bots.BotWaypoints.push_back(point);
    } catch (const std::bad_alloc&) {
        LogFailure(log, what, Error{ENOMEM, std::strerror(ENOMEM)});
    }
}

// Exactly one blank point remains, so slot 0 still exists.
void ClearWaypoints(BotState& bots) { bots.BotWaypoints.assign(1, BotWaypoint{}); }

std::vector<uint8_t> WaypointFileBytes(const BotState& bots) {
    // Slot 0 is included, so n points take (n + 1) * 26 bytes.
    std::vector<uint8_t> bytes(bots.BotWaypoints.size() * kWaypointRecordSize);
    for (size_t i = 0; i < bots.BotWaypoints.size(); ++i) Encode(bots.BotWaypoints[i], &bytes[i * kWaypointRecordSize]);
    return bytes;
}

bool SaveWaypoints(const BotState& bots, const Log& log, const std::filesystem::path& mapsDir,
                   const std::string& name) {
    const std::string what = "Ошибка сохранения точек ботов [" + name + "]";
    if (!IsSafeMapName(name)) {
        LogFailure(log, what, BadNameError());
        return false;
    }
    const std::vector<uint8_t> bytes = WaypointFileBytes(bots);
    Error error;
    if (!ReplaceFile(FileOfName(mapsDir, name, "wpb"), bytes.data(), bytes.size(), error)) {
        LogFailure(log, what, error);
        return false;
    }
    return true;
}

bool LoadWaypoints(BotState& bots, const Log& log, const std::filesystem::path& mapsDir, const std::string& name) {
    const std::string what = "Ошибка загрузки точек ботов [" + name + "]";
    auto fail = [&](const Error& error) {
        LogFailure(log, what, error);
        return false;
    };
    if (!IsSafeMapName(name)) return fail(BadNameError());
    std::vector<uint8_t> bytes;
    Error error;
    // Past this length the rounding below refuses the file anyway.
    const size_t limit = (kMaxWaypoints + 2) * kWaypointRecordSize;
    // A read refused with EFBIG is reported as too many points, other read errors as they are.
    if (!ReadFileBytes(FileOfName(mapsDir, name, "wpb"), limit, bytes, error))
        return fail(error.number == EFBIG ? TooManyPointsError() : error);
    // Whole records by rounding, so a slightly short last record still loads.
    const int32_t n = RoundHalfEven(double(bytes.size()) / double(kWaypointRecordSize) - 1);
    // Examples: 78 bytes give 78 / 26 - 1 = 2 points; 77 bytes give 1.96, still 2; 13 bytes give
    // -0.5, which rounds half to even to 0, only the blank; 12 bytes give -0.54, rounded to -1 and
    // refused as empty.
    if (n < 0) return fail(EmptyFileError());
    if (size_t(n) > kMaxWaypoints) return fail(TooManyPointsError());
    // Zero bytes pad a short last record so Decode never reads past the end.
    bytes.resize((size_t(n) + 1) * kWaypointRecordSize, 0);
    std::vector<BotWaypoint> points(size_t(n) + 1);
    // Element 0 is the blank placeholder whatever the file holds there.
    for (size_t i = 1; i < points.size(); ++i) points[i] = Decode(&bytes[i * kWaypointRecordSize]);
    // Memory changes only here, so every earlier return leaves the old points in place.
    bots.BotWaypoints = std::move(points);
    return true;
}

int16_t NextRoutePoint(const BotState& bots, int16_t route, int16_t after) {
    // Starting at max(after + 1, 1) skips slot 0 even for after = -1 or 0; after = 3 looks from
    // index 4 on.
    for (size_t i = std::max<int32_t>(after + 1, 1); i < bots.BotWaypoints.size(); ++i) {
        if (bots.BotWaypoints[i].Route == route) return static_cast<int16_t>(i);
    }
    // 0 means no further point, since slot 0 is never searched.
    return 0;
}

int16_t NearestPointOffRoute(const BotState& bots, float x, float y, int16_t current) {
    const auto& points = bots.BotWaypoints;
    // An index outside the list counts as route 0, so route-0 points are skipped then too.
    const int16_t currentRoute =
        (current >= 0 && size_t(current) < points.size()) ? points[size_t(current)].Route : int16_t(0);
    // A point 9999 pixels or more away is never chosen.
    float best = 9999;
    int16_t nearest = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].Route == currentRoute) continue;
        // The same +12 offset that puts the blank slot's centre at (12, 12).
        const float distance = PointDistance(x, y, float(points[i].CellX * kCellSize + 12),
                                             float(points[i].CellY * kCellSize + 12));
        // Strict < keeps the earlier index on ties.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int16_t>(i);
        }
    }
    return nearest;
}

}  // namespace ironfield
