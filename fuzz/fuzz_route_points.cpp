// The bots' route-point file (maps/<name>.wpb): loaded, used as the bots use it, written
// and loaded again unchanged.
#include "bots/waypoints.h"
#include "fuzz_support.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path maps = FuzzFolder() / "maps";
    WriteFuzzFile(maps / "fuzz.wpb", data, size);
    const Log log;
    BotState bots;
    if (!LoadWaypoints(bots, log, maps, "fuzz")) return 0;
    const auto& points = bots.BotWaypoints;
    FUZZ_CHECK(points.size() >= 1 && points.size() <= kMaxWaypoints + 1);
    for (size_t i = 1; i < points.size(); i += 1 + points.size() / 64) {
        const BotWaypoint& p = points[i];
        const int16_t next = NextRoutePoint(bots, p.Route, int16_t(i));
        FUZZ_CHECK(next == 0 || (size_t(next) > i && size_t(next) < points.size() && points[size_t(next)].Route == p.Route));
        const int16_t nearest = NearestPointOffRoute(bots, float(p.CellX * 25 + 12), float(p.CellY * 25 + 12), int16_t(i));
        FUZZ_CHECK(nearest >= 0 && size_t(nearest) < points.size());
    }
    // Written as a save writes it (without the save's syncing, which only slows the run).
    const std::vector<uint8_t> bytes = WaypointFileBytes(bots);
    WriteFuzzFile(maps / "again.wpb", bytes.data(), bytes.size());
    BotState again;
    FUZZ_CHECK(LoadWaypoints(again, log, maps, "again"));
    FUZZ_CHECK(again == bots);
    return 0;
}
