/*
 * Checks the five catalogue entries that FillTankTypes writes into TankTypes[1] to TankTypes[5].
 * Only kv-1 and t-54 have per-tick figures that scale with the tick rate. Rates of zero or below
 * give the same entries as 20. A refill rebuilds entries 1 to 5 from scratch and leaves entry 0
 * alone. Further tests check each type's names, shape sizes, markers and single shape points.
 * Every test starts from a fresh state built by Filled, and whole entries are compared through
 * Tank's equality.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/numeric.h"
#include "tanks/catalogue.h"

namespace ironfield {
namespace {

// Default-constructs a state and fills it, so no test sees another test's edits.
TankState Filled(int32_t tickRate) {
    TankState s;
    FillTankTypes(s, tickRate);
    return s;
}

TEST(TanksCatalogue, RateScaledFiguresAtTwentyTicks) {
    const TankState s = Filled(20);
    const Tank& kv1 = s.TankTypes[1];
    EXPECT_EQ(kv1.ReloadTicks, 80);
    EXPECT_FLOAT_EQ(kv1.ShellSpeed, 30.6f);
    EXPECT_FLOAT_EQ(kv1.BrakeDecel, 0.3f);
    EXPECT_EQ(kv1.TurretTurnRate, kPi / 200);
    EXPECT_EQ(kv1.HullTurnRate, kPi / 200);
    EXPECT_EQ(kv1.Mass, 44);  // 43.5 rounded half to even

    const Tank& t54 = s.TankTypes[2];
    EXPECT_FLOAT_EQ(t54.MaxSpeedForward, 2.5f);
    EXPECT_FLOAT_EQ(t54.MaxSpeedBackward, 1.35f);
    EXPECT_FLOAT_EQ(t54.AccelForward, 0.175f);
    // Throttle stops short of the limit, so from rest t-54 tops out at 2.45.
    float speed = 0;
    while (speed + t54.AccelForward < t54.MaxSpeedForward) speed += t54.AccelForward;
    // Fourteen steps of 0.175 reach 2.45. A fifteenth would give 2.625, which is not below 2.5, so
    // the loop stops there. The tolerance absorbs the float error of fourteen additions.
    EXPECT_NEAR(speed, 2.45f, 1e-5f);
}

TEST(TanksCatalogue, OnlyKv1AndT54FollowTheTickRate) {
    const TankState at20 = Filled(20);
    const TankState at40 = Filled(40);
    // Doubling the rate doubles tick counts and halves per-tick amounts. 80 ticks at 20 and 160
    // ticks at 40 are both four seconds, and 30.6 per tick at 20 matches 15.3 per tick at 40.
    EXPECT_EQ(at40.TankTypes[1].ReloadTicks, 160);
    EXPECT_FLOAT_EQ(at40.TankTypes[1].ShellSpeed, 15.3f);
    EXPECT_EQ(at40.TankTypes[2].TurretTurnRate, kPi / 160);
    // Types 3 to 5 must come out identical at both rates, field by field, through Tank's equality.
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(at20.TankTypes[i], at40.TankTypes[i]) << "type " << i;
}

TEST(TanksCatalogue, UnmeasuredRateCountsAsTwenty) {
    const TankState at20 = Filled(20);
    // Both a zero and a negative rate must give exactly the rate-20 entries for all five types.
    for (int32_t rate : {0, -3}) {
        const TankState s = Filled(rate);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.TankTypes[i], at20.TankTypes[i]) << "rate " << rate << " type " << i;
    }
}

TEST(TanksCatalogue, RefillRebuildsEveryEntryAndLeavesEntryZero) {
    TankState s = Filled(20);
    const TankState first = s;
    // Marks entry 0 so the refill can be seen to leave it alone.
    s.TankTypes[0].FullName = "kept";
    for (int i = 1; i <= 5; ++i) {
        Tank& t = s.TankTypes[i];
        // Growing one list and emptying another catches a refill that appends to, or keeps, the
        // old lists instead of replacing them.
        t.HullShape.push_back({});
        t.DetailPoints.clear();
        t.Speed = 1;
        t.PlayerName = std::string("x");  // a fresh string: GCC 12 misreads the in-place assign as overlapping
    }
    FillTankTypes(s, 20);
    // After the refill every entry equals the first fill again, including the changed Speed and
    // PlayerName.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.TankTypes[i], first.TankTypes[i]) << "type " << i;
    EXPECT_EQ(s.TankTypes[0].FullName, "kept");
}

TEST(TanksCatalogue, NamesListsAndMarkers) {
    struct Row {
        const char* key;
        const char* fullName;
        const char* shortName;
        size_t hull, turret, details;
        int16_t markerSize;
        bool markerShown;
    };
    const Row rows[] = {
        {"kv-1", "КВ-1", "КВ-1", 16, 18, 1, 15, false},
        {"t-54", "Т-54", "Т-54", 16, 6, 2, 15, true},
        {"pz1c", "Pz.KpfW.I Ausf.C", "Pz.1 C.", 16, 18, 1, 10, false},
        {"isu-152", "ИСУ-152", "ИСУ-152", 20, 6, 4, 15, false},
        {"tiger-2", "Panzerkampfwagen VI «Tiger II» Ausf B", "Tiger II", 16, 18, 1, 15, false},
    };
    const TankState s = Filled(20);
    for (int i = 1; i <= 5; ++i) {
        const Row& r = rows[i - 1];
        const Tank& t = s.TankTypes[i];
        SCOPED_TRACE(r.key);
        EXPECT_EQ(kTankTypeKeys[i], r.key);
        EXPECT_EQ(t.FullName, r.fullName);
        EXPECT_EQ(t.ShortName, r.shortName);
        EXPECT_EQ(t.HullShape.size(), r.hull);
        EXPECT_EQ(t.TurretShape.size(), r.turret);
        EXPECT_EQ(t.DetailPoints.size(), r.details);
        EXPECT_EQ(t.MarkerSize, r.markerSize);
        EXPECT_EQ(t.MarkerShown, r.markerShown);
        // All five types share one marker colour, stored as an int32 and compared after the same
        // cast.
        EXPECT_EQ(t.MarkerColor, static_cast<int32_t>(Rgb(0, 255, 255)));
        for (const DetailPoint& d : t.DetailPoints) EXPECT_TRUE(d.FromPivot);

        // Nose, tail and the four track ends meet the map; the track ends sample the ground.
        int collide = 0, track = 0;
        // Collide and Track are flags that add as 0 or 1, so the totals count points.
        for (const ShapePoint& p : t.HullShape) {
            collide += p.Collide;
            track += p.Track;
        }
        // These counts hold for the 20-point isu-152 hull as well as for the 16-point hulls.
        EXPECT_EQ(collide, 6);
        EXPECT_EQ(track, 4);
    }
}

TEST(TanksCatalogue, ShapePointsOfTheTable) {
    const TankState s = Filled(20);
    const Tank& pz = s.TankTypes[3];
    EXPECT_EQ(pz.HullShape[0].Radius, 28);  // the small hull
    EXPECT_EQ(pz.HullShape[1].Radius, 30);
    EXPECT_EQ(pz.HullShape[4].Radius, 26);
    EXPECT_EQ(pz.HullShape[0].Color, Rgb(255, 255, 0));
    EXPECT_EQ(pz.HullShape[8].Color, Rgb(0, 255, 0));
    // Compared exactly, so the stored angle must match this float literal bit for bit.
    EXPECT_EQ(pz.HullShape[12].Angle, 2.51327f);

    const Tank& isu = s.TankTypes[4];
    EXPECT_EQ(isu.HullShape[19].Angle, -0.523598f);
    EXPECT_EQ(isu.HullShape[19].Radius, 34);
    // isu-152's turret does not turn at all.
    EXPECT_EQ(isu.TurretTurnRate, 0);

    // The gun sides sit pi/38 either side of straight ahead and are the marked gun points.
    const Tank& tiger = s.TankTypes[5];
    // Straight ahead is written here as an angle past 2π rather than as zero, so these angles lie
    // above 6.28.
    EXPECT_NEAR(tiger.TurretShape[12].Angle, 6.365854f, 1e-6f);
    EXPECT_TRUE(tiger.TurretShape[12].Collide);
    EXPECT_NEAR(tiger.TurretShape[13].Angle, 6.544980f, 1e-6f);
    EXPECT_EQ(tiger.TurretShape[13].Radius, 18);
    EXPECT_NEAR(tiger.TurretShape[14].Angle, 6.200507f, 1e-6f);
    EXPECT_EQ(tiger.TurretShape[12].Color, Rgb(255, 0, 0));
}

}  // namespace
}  // namespace ironfield
