#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "render_fake_platform.h"
#include "world/map_kinds.h"
#include "render/raster.h"
#include "view/map_view.h"
#include "view/surface_ops.h"
#include "world/map_lookup.h"
#include "world_map_fixture.h"

namespace ironfield {
namespace {

constexpr uint32_t kWhitePixel = 0xFFFFFF;
constexpr uint32_t kCyanPixel = 0x00FFFF;

// A surface whose pixel tells where it is: column in the low 16 bits, row above.
Surface Coordinates(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Set(x, y, uint32_t(y) << 12 | uint32_t(x));
    return s;
}

// A map of one row of cells, and its surface filled with a marker colour.
MapState OneRowMap(std::initializer_list<int> kinds, MapView& view) {
    MapState map;
    int16_t x = 0;
    for (int kind : kinds) AddMapObject(map, Log{}, x++, 0, kind);
    map.MapWidth = int16_t(x - 1);
    map.MapHeight = 0;
    view.MapSurface.Resize(x * 25, 25, 0xABCDEF);
    return map;
}

TEST(WorldMapView, RedrawDarkensTheTextureThroughTheDamageOverlay) {
    Resources res;
    res.TextureObj.resize(6);
    res.TextureObj[4] = Coordinates(25, 25);
    res.TextureCrash.resize(4);
    res.TextureCrash[3].Resize(25, 25, 0xFFFFFF);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if ((x + y) % 3 == 0) res.TextureCrash[3].Set(x, y, 0x3F3F3F);

    MapView view;
    MapState map = OneRowMap({4, 4}, view);
    map.MapObjects[2].DamageStage = 3;
    RedrawCell(view, map, res, 2);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            ASSERT_EQ(view.MapSurface.At(25 + x, y), res.TextureObj[4].At(x, y) & res.TextureCrash[3].At(x, y));
            ASSERT_EQ(view.MapSurface.At(x, y), 0xABCDEFu);  // only the one cell is drawn
        }
    }
}

TEST(WorldMapView, CellsWithoutAPictureKeepTheirOldPixels) {
    Resources res;
    res.TextureObj.resize(6);
    res.TextureObj[4] = Surface(25, 25, 0x111111);  // kind 5 failed to load: empty
    MapView view;
    MapState map = OneRowMap({5, 4, 200, 4}, view);
    map.MapObjects[2].Active = false;
    map.MapObjects[4].DamageStage = 2;  // no overlay loaded for it: the plain texture
    BuildMapSurface(view, map, res);
    EXPECT_EQ(view.MapSurface.At(12, 12), 0xABCDEFu);
    EXPECT_EQ(view.MapSurface.At(37, 12), 0xABCDEFu);
    EXPECT_EQ(view.MapSurface.At(62, 12), 0xABCDEFu);
    EXPECT_EQ(view.MapSurface.At(87, 12), 0x111111u);
    RedrawCell(view, map, res, 0);
    RedrawCell(view, map, res, 99);
}

TEST(WorldMapView, BuildCoversEveryCellOfANewMap) {
    Resources res;
    res.TextureObj.resize(5);
    res.TextureObj[1] = Surface(25, 25, 0x010101);
    res.TextureObj[4] = Surface(25, 25, 0x040404);
    Random random;
    MapState map = NewTestMap(3, random);
    MapView view;
    BuildMapSurface(view, map, res);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool border = x < 25 || y < 25 || x >= 75 || y >= 75;
            ASSERT_EQ(view.MapSurface.At(x, y), border ? 0x010101u : 0x040404u) << x << "," << y;
        }
}

TEST(WorldMapView, ViewIsCopiedAtTheRoundedCamera) {
    MapState map;
    MapView view;
    view.MapSurface = Coordinates(2000, 1200);
    Surface back(1440, 900);
    struct Case {
        float camera;
        uint32_t column;
    };
    for (const Case& c : {Case{10.5f, 10}, Case{11.5f, 12}, Case{10.49f, 10}, Case{0.5f, 0}, Case{3, 3}}) {
        map.CameraX = c.camera;
        map.CameraY = c.camera;
        DrawMapView(view, map, back);
        EXPECT_EQ(back.At(0, 0), c.column << 12 | c.column) << c.camera;
        EXPECT_EQ(back.At(1439, 899), (c.column + 899) << 12 | (c.column + 1439));
    }
}

TEST(WorldMapView, BeyondTheMapTheViewIsBlack) {
    MapState map;
    MapView view;
    view.MapSurface = Coordinates(100, 60);
    Surface back(1440, 900, 0x777777);
    map.CameraX = 50;
    map.CameraY = 0;
    DrawMapView(view, map, back);
    EXPECT_EQ(back.At(49, 59), 59u << 12 | 99u);
    EXPECT_EQ(back.At(50, 0), 0u);
    EXPECT_EQ(back.At(0, 60), 0u);
    EXPECT_EQ(back.At(1439, 899), 0u);

    map.CameraX = -3;  // left of the map
    DrawMapView(view, map, back);
    EXPECT_EQ(back.At(2, 0), 0u);
    EXPECT_EQ(back.At(3, 0), 0u << 12 | 0u);
    EXPECT_EQ(back.At(4, 1), 1u << 12 | 1u);

    map.CameraX = NAN;
    map.CameraY = 1e30f;
    DrawMapView(view, map, back);
    EXPECT_EQ(back.At(0, 0), 0u);
}

TEST(WorldMapView, BaseRingsOnlyForBasesStillToBeTaken) {
    MapState map;
    MapView view;
    view.MapSurface.Resize(1200, 600);
    AddBase(map, 10, 10);  // centre (262, 262)
    AddBase(map, 30, 10);  // centre (762, 262)
    map.Bases[2].CaptureLimit = 0;
    DrawBaseRings(view, map);
    EXPECT_EQ(view.MapSurface.At(262 + 250, 262), kWhitePixel);
    EXPECT_EQ(view.MapSurface.At(262, 262 - 252), kWhitePixel);  // five pixels wide
    EXPECT_EQ(view.MapSurface.At(262, 262), 0u);
    EXPECT_EQ(view.MapSurface.At(762 + 250, 262), 0u);
}

TEST(WorldMapView, HighlightCrossesTheCellUnderTheMouseOnceABrushIsPicked) {
    Random random;
    MapState map = NewTestMap(50, random);
    map.CameraX = 5;
    Surface back(1440, 900);
    ASSERT_TRUE(ObjectUnderMouse(map, 40, 30));  // cell (1, 1) at view (20, 25)
    EXPECT_EQ(map.MapObjects[size_t(map.SelectedObject)].CellX, 1);
    DrawObjectHighlight(map, back, 40, 30, false);
    EXPECT_EQ(back.At(20, 25), 0u);

    DrawObjectHighlight(map, back, 40, 30, true);
    EXPECT_EQ(back.At(20, 25), kCyanPixel);  // corner
    EXPECT_EQ(back.At(30, 25), kCyanPixel);  // top side
    EXPECT_EQ(back.At(32, 37), kCyanPixel);  // both diagonals meet in the middle
    EXPECT_EQ(back.At(25, 30), kCyanPixel);  // the down-right diagonal
    EXPECT_EQ(back.At(26, 30), 0u);

    // Outside the map view the selection stays, but nothing is highlighted.
    Surface outside(1440, 900);
    ASSERT_FALSE(ObjectUnderMouse(map, 1300, 30));
    DrawObjectHighlight(map, outside, 1300, 30, true);
    EXPECT_EQ(outside.pixels, Surface(1440, 900).pixels);
}

// Route points drawn over a square map surface of the given side, seen from a camera.
struct RoutePointDrawing : ::testing::Test {
    FakeTextPlatform platform;
    TextCache text;
    MapState map;
    MapView view;
    BotState bots;
    Surface back{1440, 900};

    void LookAt(int side, float cameraX, float cameraY) {
        text.platform = &platform;
        view.MapSurface.Resize(side, side);
        map.CameraX = cameraX;
        map.CameraY = cameraY;
    }
};

TEST_F(RoutePointDrawing, RoutePointsMarkTheMapAndLabelTheView) {
    LookAt(400, 10, 4);
    AddWaypoint(bots, Log{}, 2, 2, 0, 3.14159f / 2, 0, 1, 0);  // centre (62, 62): hull down, turret right
    AddWaypoint(bots, Log{}, 8, 8, 3.14159f, 0, 0, 5, 0);      // centre (212, 212), another route
    bots.BotWaypoints[2].Targeted = true;
    DrawWaypoints(view, map, bots, back, text);

    const Surface& s = view.MapSurface;
    EXPECT_EQ(s.At(50, 50), kCyanPixel);
    EXPECT_EQ(s.At(200, 205), kWhitePixel);
    EXPECT_EQ(s.At(62, 80), ToPixel(Rgb(255, 255, 0)));    // hull line, down
    EXPECT_EQ(s.At(80, 62), ToPixel(Rgb(255, 0, 0)));      // turret line, right
    EXPECT_EQ(s.At(212, 195), ToPixel(Rgb(255, 255, 128))); // targeted hull line, up
    EXPECT_EQ(s.At(137, 137), ToPixel(Rgb(128, 128, 128))); // the link ignores the routes

    EXPECT_EQ(platform.texts, (std::vector<std::string>{"1/1", "2/5"}));
    EXPECT_EQ(platform.requests[0].name, "Console");
    EXPECT_TRUE(platform.requests[0].bold);
    EXPECT_EQ(back.At(50 - 10, 32 - 4), kWhitePixel);  // label above the cell, camera taken off
    EXPECT_EQ(back.At(200 - 10, 182 - 4), kWhitePixel);
}

// With thousands of route points a frame draws only those in the view: labels inside it,
// markers inside it or close enough to show after the next step of the camera.
TEST_F(RoutePointDrawing, RoutePointsFarFromTheViewAreNeitherMarkedNorLabelled) {
    LookAt(6275, 2500, 2500);
    AddWaypoint(bots, Log{}, 110, 110, 0, 0, 0, 1, 0);  // in the view
    AddWaypoint(bots, Log{}, 162, 110, 0, 0, 0, 2, 0);  // just right of the view (it ends at x 3940)
    AddWaypoint(bots, Log{}, 240, 240, 0, 0, 0, 3, 0);  // far away
    DrawWaypoints(view, map, bots, back, text);
    EXPECT_EQ(platform.texts, (std::vector<std::string>{"1/1"}));
    EXPECT_EQ(view.MapSurface.At(110 * 25, 110 * 25), kCyanPixel);
    EXPECT_EQ(view.MapSurface.At(162 * 25, 110 * 25), kCyanPixel);
    EXPECT_EQ(view.MapSurface.At(240 * 25, 240 * 25), 0u);
    EXPECT_EQ(view.MapSurface.At(3412, 2762), ToPixel(Rgb(128, 128, 128))) << "the link between the near points";
}

// Rings drawn once and repaired where cells, track marks and route markers painted over
// them leave the map surface exactly as drawing every ring every frame does.
TEST(WorldMapView, RingsRepairedWherePaintedMatchEveryRingDrawnEachFrame) {
    Random random(4);
    MapState map = NewTestMap(60, random);
    for (auto [x, y] : {std::pair{5, 5}, {30, 30}, {31, 30}, {55, 10}, {12, 50}}) AddBase(map, int16_t(x), int16_t(y));
    Resources resources;
    for (int kind = 1; kind <= kKindCount; ++kind) resources.TextureObj.emplace_back(25, 25, uint32_t(kind) * 0x0A0301);
    MapView repaired, everyFrame;
    BuildMapSurface(repaired, map, resources);
    BuildMapSurface(everyFrame, map, resources);
    FakeTextPlatform platform;
    TextCache text;
    text.platform = &platform;
    Surface back(1440, 900);
    std::mt19937 draw(9);
    for (int frame = 0; frame < 60; ++frame) {
        BattleEvents events;
        for (int i = 0; i < 6; ++i) events.RedrawCell(ObjectIndex(1 + draw() % (map.MapObjects.size() - 1)));
        for (int i = 0; i < 4; ++i) {
            const float x = float(draw() % 1525), y = float(draw() % 1525);
            events.TrackLine(x, y, x + float(draw() % 40) - 20, y + float(draw() % 40) - 20);
        }
        // Route points come and go, so their old markers must not outlive them on a ring.
        BotState bots;
        for (int i = 0; i < int(draw() % 5); ++i)
            AddWaypoint(bots, Log{}, int16_t(draw() % 61), int16_t(draw() % 61), 0.3f * float(i), 1.0f, 0, 1, 0);
        for (MapView* view : {&repaired, &everyFrame}) ApplySurfaceOps(*view, map, resources, events);
        DrawBaseRings(repaired, map);
        for (size_t b = 1; b < map.Bases.size(); ++b)
            DrawCircle(everyFrame.MapSurface, float(map.Bases[b].CellX * 25 + 12), float(map.Bases[b].CellY * 25 + 12),
                       250, Rgb(255, 255, 255), 5);
        for (MapView* view : {&repaired, &everyFrame}) DrawWaypoints(*view, map, bots, back, text);
        ASSERT_TRUE(repaired.MapSurface.pixels == everyFrame.MapSurface.pixels) << "frame " << frame;
    }
}

}  // namespace
}  // namespace ironfield
