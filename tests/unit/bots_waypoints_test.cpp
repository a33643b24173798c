/*
 * Checks the bot route-point file and the searches over route points. Every save writes one
 * 26-byte little-endian record per entry, including the blank placeholder at index 0, and every
 * load replaces the whole list. The fixture keeps its log inside a temporary folder, so a failure
 * can be read back from log.txt. Add stores a point with only a route, a cell and two angles set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "bots/waypoints.h"
#include "headless_game.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

class BotsWaypoints : public testing::Test {
protected:
    BotsWaypoints() { log.path = folder.path() / "log.txt"; }

    std::filesystem::path maps() const { return folder.path() / "maps"; }
    // Takes the route first, while AddWaypoint takes it after the angles; the other two arguments
    // stay 0.
    void Add(int16_t route, int16_t x, int16_t y, float hull = 0, float turret = 0) {
        AddWaypoint(bots, log, x, y, hull, turret, 0, route, 0);
    }

    TempFolder folder;
    Log log;
    BotState bots;
};

TEST_F(BotsWaypoints, RoundTripKeepsEveryFieldInLittleEndianRecords) {
    std::filesystem::create_directories(maps());
    // With the placeholder at 0, these are points 1 to 3, so point 2 holds cell (1, 11) and a hull
    // angle of 0.5; points 4 and 5 follow on route 2.
    for (int i = 0; i < 3; ++i) Add(1, int16_t(i), int16_t(10 + i), 0.5f * i, -1.25f);
    Add(2, -3, 250, 3.14159f, 6.28318f);
    Add(2, 7, 8);
    bots.BotWaypoints[2].Targeted = true;
    bots.BotWaypoints[5].RecordTag = -2;
    bots.BotWaypoints[5].Reserved3 = 0x1234;
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "m"));

    const std::vector<uint8_t> bytes = ReadBytes(maps() / "m.wpb");
    // Six records of 26 bytes: the placeholder and five points.
    ASSERT_EQ(bytes.size(), 156u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.begin() + 26, 0), 26);  // slot 0 is written too
    // Offsets checked below, low byte first: route at 0, cell x at 2, cell y at 4, targeted at 8,
    // record tag at 10 to 13, hull angle at 16 and Reserved3 at 24.
    const uint8_t* second = &bytes[2 * 26];
    EXPECT_EQ(second[0], 1);  // route
    EXPECT_EQ(second[2], 1);  // cell x
    EXPECT_EQ(second[4], 11);  // cell y
    EXPECT_EQ(second[8], 0xFF);  // targeted as -1
    EXPECT_EQ(second[9], 0xFF);
    const float half = 0.5f;
    EXPECT_EQ(std::memcmp(second + 16, &half, 4), 0);
    const uint8_t* fifth = &bytes[5 * 26];
    EXPECT_EQ(fifth[10], 0xFE);  // record tag -2
    EXPECT_EQ(fifth[13], 0xFF);
    EXPECT_EQ(fifth[24], 0x34);
    EXPECT_EQ(fifth[25], 0x12);

    // A fresh state, so the comparison below sees only what the file gave back.
    BotState loaded;
    ASSERT_TRUE(LoadWaypoints(loaded, log, maps(), "m"));
    ASSERT_EQ(loaded.BotWaypoints.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const BotWaypoint& a = bots.BotWaypoints[i];
        const BotWaypoint& b = loaded.BotWaypoints[i];
        EXPECT_EQ(std::tie(a.Route, a.CellX, a.CellY, a.Reserved1, a.Targeted, a.RecordTag, a.Reserved2, a.HullAngle,
                           a.TurretAngle, a.Reserved3),
                  std::tie(b.Route, b.CellX, b.CellY, b.Reserved1, b.Targeted, b.RecordTag, b.Reserved2, b.HullAngle,
                           b.TurretAngle, b.Reserved3))
            << i;
    }
}

TEST_F(BotsWaypoints, FileLengthsFollowThePointCount) {
    std::filesystem::create_directories(maps());
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "m"));
    const std::vector<uint8_t> empty = ReadBytes(maps() / "m.wpb");
    // With no points, the file is the placeholder record alone.
    EXPECT_EQ(empty, std::vector<uint8_t>(26, 0));

    for (int i = 0; i < 10; ++i) Add(1, 1, 1);
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "m"));
    // Eleven records give 11 × 26 = 286; after clearing, two points give 3 × 26 = 78.
    EXPECT_EQ(std::filesystem::file_size(maps() / "m.wpb"), 286u);
    ClearWaypoints(bots);
    EXPECT_EQ(bots.BotWaypoints.size(), 1u);
    Add(1, 1, 1);
    Add(1, 2, 2);
    ASSERT_TRUE(SaveWaypoints(bots, log, maps(), "m"));
    EXPECT_EQ(std::filesystem::file_size(maps() / "m.wpb"), 78u);
}

TEST_F(BotsWaypoints, LoadRoundsPartialRecords) {
    struct Case {
        size_t length, points;
    };
    // Each file holds the given number of 0x01 bytes, and the expected count leaves out the
    // placeholder. A 13-byte file still loads with no points, 39 bytes also give none, and 65
    // bytes give two.
    const Case cases[] = {{13, 0}, {26, 0}, {39, 0}, {52, 1}, {77, 2}, {65, 2}};
    for (const Case& c : cases) {
        WriteBytes(maps() / "m.wpb", std::vector<uint8_t>(c.length, 1));
        ASSERT_TRUE(LoadWaypoints(bots, log, maps(), "m")) << c.length;
        // The size is exactly points + 1 on every round, so a load replaces the previous list
        // rather than adding to it.
        ASSERT_EQ(bots.BotWaypoints.size(), c.points + 1) << c.length;
        EXPECT_EQ(bots.BotWaypoints[0].Route, 0);  // the placeholder stays blank
    }
    // The last record of 65 bytes is half there; the rest reads as zeros.
    EXPECT_EQ(bots.BotWaypoints[2].CellX, 0x0101);
    EXPECT_EQ(bots.BotWaypoints[2].Reserved3, 0);
}

TEST_F(BotsWaypoints, FailedLoadsAreLoggedAndKeepThePoints) {
    Add(4, 5, 6);
    WriteBytes(maps() / "short.wpb", std::vector<uint8_t>(12, 0));
    WriteBytes(maps() / "empty.wpb", {});
    // 32770 records stand for a file too large to load; the 12-byte file, the empty one and the
    // missing one must fail too.
    WriteBytes(maps() / "huge.wpb", std::vector<uint8_t>(26 * 32770, 0));
    WriteBytes(folder.path() / "outside.wpb", std::vector<uint8_t>(52, 0));
    // Names that are empty, a dot, climb out of maps or hold a backslash are refused like
    // unreadable files.
    for (std::string name : {"short", "empty", "huge", "missing", "", ".", "../outside", "a\\b"}) {
        // Removed each round so the search below finds only this load's message.
        std::filesystem::remove(log.path);
        EXPECT_FALSE(LoadWaypoints(bots, log, maps(), name)) << name;
        EXPECT_NE(ReadText(log.path).find("EXCEPTION! Ошибка загрузки точек ботов [" + name + "] #"), std::string::npos);
        // The failed load leaves the placeholder and the route-4 point in place.
        ASSERT_EQ(bots.BotWaypoints.size(), 2u);
        EXPECT_EQ(bots.BotWaypoints[1].Route, 4);
    }
    // A save aimed outside maps fails and leaves the 52-byte file there untouched.
    EXPECT_FALSE(SaveWaypoints(bots, log, maps(), "../outside"));
    EXPECT_NE(ReadText(log.path).find("Ошибка сохранения точек ботов [../outside] #"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "outside.wpb"), 52u);
}

TEST_F(BotsWaypoints, RandomBytesLoadWithUsableAngles) {
    std::mt19937 random(3);
    for (size_t length : {26u, 27u, 130u, 1000u}) {
        std::vector<uint8_t> content(length);
        for (uint8_t& b : content) b = uint8_t(random());
        // Sets the four hull-angle bytes of every complete record to 0xFF; together with the
        // random turret bytes, the loaded angles must still come out finite.
        for (size_t at = 16; at + 4 <= length; at += 26) std::fill_n(content.begin() + long(at), 4, 0xFF);  // NaN
        WriteBytes(maps() / "r.wpb", content);
        ASSERT_TRUE(LoadWaypoints(bots, log, maps(), "r"));
        for (const BotWaypoint& p : bots.BotWaypoints) {
            EXPECT_TRUE(std::isfinite(p.HullAngle));
            EXPECT_TRUE(std::isfinite(p.TurretAngle));
        }
        // Called with a point index one past the last entry; the test only needs it to return.
        NearestPointOffRoute(bots, 0, 0, int16_t(bots.BotWaypoints.size()));
    }
}

TEST_F(BotsWaypoints, NextRoutePoint) {
    // Points 1 to 5 get routes 1, 2, 1, 2, 2.
    for (int16_t route : {1, 2, 1, 2, 2}) Add(route, 0, 0);
    struct Case {
        int16_t route, after, expected;
    };
    // Each case asks for the first point of the route after the given index: after 3 on route 2
    // comes 4, after 5 there is none and 0 comes back, and -7 searches from the start.
    const Case cases[] = {{2, 3, 4}, {2, 5, 0}, {1, 0, 1}, {1, 1, 3}, {2, -7, 2}, {3, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(NextRoutePoint(bots, c.route, c.after), c.expected) << c.route << " " << c.after;
}

TEST_F(BotsWaypoints, NearestPointOffRoute) {
    // Cell centres are cell × 25 + 12.
    Add(1, 0, 0);    // centre (12, 12)
    Add(2, 4, 0);    // centre (112, 12)
    Add(2, 0, 4);    // centre (12, 112): as far from (62, 62) as point 2
    Add(3, 10, 10);  // centre (262, 262)
    // The last argument names a point whose route is skipped: point 1 is on route 1, which leaves
    // points 2 and 3, each 50 away along both axes.
    EXPECT_EQ(NearestPointOffRoute(bots, 62, 62, 1), 2);  // tie keeps the lower index
    EXPECT_EQ(NearestPointOffRoute(bots, 14, 14, 0), 1);  // point 0 has no route: all qualify
    // Skipping route 1 leaves points 2 and 3 tied, 98 and 2 away along the two axes, and the lower
    // index wins.
    EXPECT_EQ(NearestPointOffRoute(bots, 14, 14, 1), 2);
    EXPECT_EQ(NearestPointOffRoute(bots, 14, 14, 2), 1);
    // Point 3 is on route 2, so points 2 and 3 drop out and point 4 at (262, 262) is nearest.
    EXPECT_EQ(NearestPointOffRoute(bots, 300, 300, 3), 4);
    EXPECT_EQ(NearestPointOffRoute(bots, 300, 300, 4), 2);
    EXPECT_EQ(NearestPointOffRoute(bots, 20000, 0, 0), 0);  // nothing nearer than 9999
    ClearWaypoints(bots);
    // With only the placeholder left there is nothing to find, and 0 comes back.
    EXPECT_EQ(NearestPointOffRoute(bots, 0, 0, 0), 0);
}

}  // namespace
}  // namespace ironfield
