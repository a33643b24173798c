#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "world/geometry.h"

namespace ironfield {
namespace {

TEST(WorldGeometry, PointAngleCoversEveryQuadrantAndAxis) {
    struct Case {
        float x2, y2, expected;
    };
    const Case cases[] = {
        {0, 10, 6.28318f},      // straight down is 2pi, never 0
        {10, 0, 1.570795f},     // right
        {0, -10, 3.14159f},     // up
        {-10, 0, 4.712385f},    // left
        {10, 10, 0.7853982f},   // down-right: dy < 0, dx < 0
        {10, -10, 2.3561919f},  // up-right: dy > 0
        {-10, -10, 3.9269884f}, // up-left: dy > 0
        {-10, 10, 5.4977822f},  // down-left: dy < 0, dx >= 0
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PointAngle(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
    }
    EXPECT_FLOAT_EQ(PointAngle(5, 5, 5, 5), 4.712385f);
    // The tuned constants, not exact pi: left is 4.712385, not 4.712389.
    EXPECT_EQ(PointAngle(0, 0, -10, 0), 3.14159f / 2 + 3.14159f);
}

TEST(WorldGeometry, HitSideSectors) {
    struct Case {
        float first, second;
        int16_t side;
    };
    const Case cases[] = {
        {0, 0.5f, 4},   {0, 1.0f, 1},        {0, 3.0f, 3},     {0, 5.0f, 2},
        {1.0f, 0.5f, 4},  // rel wraps to 5.78318
        {0, 0.7853f, 1},  // thresholds belong to the sector above them
        {0, 2.3561f, 3},  {0, 3.9268f, 2},   {0, 5.4976f, 4},
        {0, 6.28318f, 4},  // a full turn or more is the first row
        {0, NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(HitSide(c.first, c.second), c.side) << c.first << " " << c.second;
}

TEST(WorldGeometry, PointInRectExcludesEveryEdge) {
    struct Case {
        float px, py;
        bool inside;
    };
    const Case cases[] = {
        {0, 10, false}, {50, 25, true}, {100, 25, false}, {50, 0, false},
        {50, 50, false}, {99.99f, 49.99f, true}, {0.01f, 0.01f, true}, {-1, 25, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PointInRect(0, 0, 100, 50, c.px, c.py), c.inside) << c.px << "," << c.py;
}

TEST(WorldGeometry, PointDistanceIsEuclidean) {
    EXPECT_FLOAT_EQ(PointDistance(1, 2, 4, 6), 5);
    EXPECT_FLOAT_EQ(PointDistance(4, 6, 1, 2), 5);
    EXPECT_EQ(PointDistance(3, 3, 3, 3), 0);
}

TEST(WorldGeometry, RandomIntStaysInRangeAndReachesEveryValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomInt(random, 3, 3), 3);
        const int v = RandomInt(random, 1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
        const int wide = RandomInt(random, -32768, 32767);  // a span no 16-bit value holds
        ASSERT_GE(wide, -32768);
        ASSERT_LE(wide, 32767);
    }
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace ironfield
