/*
 * Tests the tank sheet and how it is drawn. TankInfoLines turns a catalogue entry into 18 text
 * lines. DrawTankPreview draws the selected type at scale 3 and angle 4 around (720, 500), and
 * DrawTankInfo writes a title followed by the lines. DrawTankShape places detail circles and the
 * marker around either the centre or the turret pivot. Drawings are checked by looking for a
 * colour near computed points on a surface first cleared to kClear, and by checking that other
 * regions stay clear. For selected indices 6, 7 and -1 both drawing functions write nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/color.h"
#include "platform/headless_platform.h"
#include "render/text.h"
#include "tanks/catalogue.h"
#include "view/tank_preview.h"
#include "view/tank_shape.h"

namespace ironfield {
namespace {

// An odd colour, so any pixel that differs from it has been written.
constexpr Color kClear = Rgb(1, 2, 3);
constexpr Color kPreviewGreen = Rgb(64, 192, 0);

// True when a pixel of the colour lies within `reach` pixels of (x, y).
bool ColourNear(const Surface& s, float x, float y, Color c, int reach = 1) {
    // Rounds the point to a pixel, then scans a square of side 2 * reach + 1, skipping pixels that
    // fall off the surface.
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int py = cy - reach; py <= cy + reach; ++py)
        for (int px = cx - reach; px <= cx + reach; ++px)
            if (px >= 0 && py >= 0 && px < s.width && py < s.height && FromPixel(s.At(px, py)) == c) return true;
    return false;
}

bool Untouched(const Surface& s) {
    for (uint32_t p : s.pixels)
        if (p != ToPixel(kClear)) return false;
    return true;
}

// At rate 20 the 80 reload ticks read as 4 seconds and the mass reads as 44, matching the
// catalogue figures.
TEST(TanksInfo, Kv1SheetAtTwentyTicks) {
    TankState s;
    FillTankTypes(s, 20);
    const std::vector<std::string> expected = {
        "HP: 350",
        "Бронирование лба: 75 мм",
        "Бронирование бортов: 75 мм",
        "Бронирование кормы: 60 мм",
        "Максимальная скорость вперед: 19 км/ч",
        "Максимальная скорость назад: 10 км/ч",
        "Скорость перезарядки: 4 сек",
        "Урон: 61-65",
        "Тип снаряда: бронебойный",
        "Количество снарядов: 111",
        "Скорость снаряда: 244 м/cек",
        "Скорость сведения: 0.05 гр/сек",
        "Максимальный угол сведения: 6 гр",
        "Минимальный угол сведения: 2 гр",
        "Масса танка: 44",
        "Штраф движения на местности: 0",
        "Размер танка: 40",
        "Скорость поворота: 0 гр/сек",
    };
    EXPECT_EQ(TankInfoLines(s.TankTypes[1]), expected);
}

TEST(TanksInfo, DecimalsAndShellTypes) {
    TankState s;
    FillTankTypes(s, 20);
    const struct {
        const char* what;
        void (*change)(Tank&);
        size_t line;
        const char* text;
    } cases[] = {
        {"45 ticks", [](Tank& t) { t.ReloadTicks = 45; }, 6, "Скорость перезарядки: 2.2 сек"},
        {"166 ticks", [](Tank& t) { t.ReloadTicks = 166; }, 6, "Скорость перезарядки: 8.3 сек"},
        {"odd spread", [](Tank& t) { t.Damage = 10, t.DamageSpread = 5; }, 7, "Урон: 7-12.5"},
        {"high explosive", [](Tank& t) { t.ShellType = 2; }, 8, "Тип снаряда: фугасный"},
        {"convergence", [](Tank& t) { t.AimConvergence = 0.005f; }, 11, "Скорость сведения: 0.28 гр/сек"},
        {"terrain", [](Tank& t) { t.TerrainFactor = 0.85f; }, 15, "Штраф движения на местности: 0.85"},
        {"turn rate", [](Tank& t) { t.HullTurnRate = 0.0523598f; }, 17, "Скорость поворота: 2 гр/сек"},
    };
    // Each case copies kv-1 and changes one field. For example, 45 ticks at 20 per second are 2.25
    // seconds, shown as 2.2, and 166 ticks are 8.3.
    for (const auto& c : cases) {
        Tank t = s.TankTypes[1];
        c.change(t);
        const std::vector<std::string> lines = TankInfoLines(t);
        // The sheet has 18 lines whatever the field values.
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[c.line], c.text) << c.what;
    }
}

class TanksDrawing : public testing::Test {
protected:
    // The text cache draws text through a platform, here the headless one.
    TanksDrawing() {
        text.platform = &platform;
        FillTankTypes(tanks, 20);
    }
    HeadlessPlatform platform;
    TextCache text;
    TankState tanks;
    Surface target{1440, 900, ToPixel(kClear)};
};

TEST_F(TanksDrawing, PreviewDrawsEverySegmentThreeTimesLargeAtFourRadians) {
    tanks.SelectedTankType = 1;
    DrawTankPreview(target, tanks);
    const Tank& kv1 = tanks.TankTypes[1];
    // Centre (720, 500), scale 3, and hull and turret angles of 4.
    const TankPose pose{{720, 500}, 3, 4, 4};
    const ShapeXY pivot = TurretPivot(kv1, pose);
    const auto midpointPainted = [&](const std::vector<ShapePoint>& shape, ShapeXY origin) {
        // Points pair up as segments from k to k+1. The midpoint of each segment, taken at three
        // times the radius and the angle plus 4, must be painted. The condition k + 1 < size stops
        // before an unpaired last point.
        for (size_t k = 0; k + 1 < shape.size(); k += 2) {
            const ShapeXY a = PolarOffset(origin, shape[k].Radius * 3, shape[k].Angle + 4);
            const ShapeXY b = PolarOffset(origin, shape[k + 1].Radius * 3, shape[k + 1].Angle + 4);
            EXPECT_TRUE(ColourNear(target, (a.X + b.X) / 2, (a.Y + b.Y) / 2, kPreviewGreen)) << "segment " << k;
        }
    };
    midpointPainted(kv1.HullShape, pose.Centre);
    midpointPainted(kv1.TurretShape, pivot);
    // The detail circle: radius 15, centred 9 pixels from the pivot along the turret.
    const ShapeXY detail = PolarOffset(pivot, 9, 4);
    // The rightmost point of that circle, 15 pixels to the right of its centre.
    EXPECT_TRUE(ColourNear(target, detail.X + 15, detail.Y, kPreviewGreen));
    // Nothing is drawn in the corner far from the tank.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(FromPixel(target.At(x, y)), kClear);
}

TEST_F(TanksDrawing, NothingForAnIndexOutsideTheCatalogue) {
    // For each of these indices both functions must leave the whole target at kClear.
    for (int16_t index : {6, 7, -1}) {
        tanks.SelectedTankType = index;
        DrawTankPreview(target, tanks);
        DrawTankInfo(text, target, tanks);
        EXPECT_TRUE(Untouched(target)) << index;
    }
}

TEST_F(TanksDrawing, InfoDrawsTheTitleAndEighteenLines) {
    tanks.SelectedTankType = 5;
    DrawTankInfo(text, target, tanks);
    // Looks for the colour anywhere in rows y1 to y2 - 1, between x 100 and 699.
    const auto rowHas = [&](int y1, int y2, Color c) {
        for (int y = y1; y < y2; ++y)
            for (int x = 100; x < 700; ++x)
                if (FromPixel(target.At(x, y)) == c) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(100, 140, Rgb(255, 255, 255)));
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(rowHas(170 + 20 * i, 186 + 20 * i, ColorText)) << "line " << i;
    EXPECT_FALSE(rowHas(530, 900, ColorText));
}

TEST(TanksShape, DetailsFromPivotOrCentreMarkerAndAnOddLastPoint) {
    Tank t;
    t.PivotDistance = 10;  // pivot straight below the centre at hull angle 0
    // Scaled by 2, the first two points at radius 10 lie 20 pixels either side of the centre, at
    // (70, 30) and (30, 30), forming one segment through it. The third point, at 40 pixels, would
    // reach (50, 70).
    t.HullShape = {{false, false, 1.5708f, 10, 0}, {false, false, 4.7124f, 10, 0}, {false, false, 0, 20, 0}};
    t.DetailPoints = {{0, 0, 4, false}, {0, 0, 2, true}};
    t.MarkerShown = true;
    t.MarkerSize = 7;
    Surface s(100, 100, ToPixel(kClear));
    const Color c = Rgb(200, 10, 10);
    // Scale 2 doubles every length. The pivot moves 20 pixels below the centre, to (50, 50); the
    // detail radii become 8 and 4; the marker size becomes 14.
    DrawTankShape(s, t, {{50, 30}, 2, 0, 0}, 1, c);

    EXPECT_TRUE(ColourNear(s, 50, 30, c));      // the hull segment across the centre
    EXPECT_TRUE(ColourNear(s, 58, 30, c));      // detail circle of radius 8 around the centre
    EXPECT_TRUE(ColourNear(s, 54, 50, c));      // detail circle of radius 4 around the pivot (50, 50)
    EXPECT_TRUE(ColourNear(s, 64, 50, c));      // marker circle of radius 14 around the pivot
    EXPECT_FALSE(ColourNear(s, 50, 70, c, 3));  // the unpaired point draws nothing
}

}  // namespace
}  // namespace ironfield
