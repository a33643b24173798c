// Chains of barrels setting off their neighbours: the order of everything a chain does
// (hurt tanks, damaged cells, sprites, texts, random draws, cells to redraw) is pinned
// on random barrel-heavy maps, and a whole map of barrels goes off in one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "battle/battle_hash.h"
#include "battle_fixture.h"
#include "world/destruction.h"

namespace ironfield {
namespace {

// A map of highest index n: a wall border, inside mostly barrels with some bricks,
// wood and grass, drawn from `seed`, most barrels with 1 to 14 hit points left. With `irregular` one more barrel is added over
// a cell, so that look-ups can no longer compute an object from its cell.
BattleFixture BarrelField(int16_t n, uint32_t seed, int barrelsPercent, bool irregular) {
    BattleFixture f(n, seed);
    std::mt19937 draw(seed);
    std::vector<uint8_t> grid(size_t(n + 1) * size_t(n + 1), KindWall);
    for (int y = 1; y < n; ++y)
        for (int x = 1; x < n; ++x) {
            const uint32_t r = draw() % 100;
            const uint8_t kind = int(r) < barrelsPercent ? KindBarrels
                                 : r % 3 == 0            ? KindBrick
                                 : r % 3 == 1            ? KindWood
                                                         : KindGrass;
            grid[size_t(y) * size_t(n + 1) + size_t(x)] = kind;
        }
    f.sim.random.FixSeed(seed);
    MapFromGrid(f.sim.map, f.sim.random, ClockReading{}, Log{}, n, grid);
    // Barrels already hit, so that one explosion can set off its neighbours.
    for (MapObject& o : f.sim.map.MapObjects)
        if (o.Texture == KindBarrels) o.HitPoints = int16_t(std::min<uint32_t>(1 + draw() % 24, 15));
    if (irregular) {
        AddMapObject(f.sim.map, Log{}, int16_t(n / 2), int16_t(n / 2), KindBarrels);
        BuildMapObjectOrder(f.sim.map, f.sim.random, ClockReading{});
    }
    for (int i = 0; i < 6; ++i)
        f.AddTank(int16_t(1 + i % 2), float(25 + draw() % uint32_t(n * 25 - 50)),
                  float(25 + draw() % uint32_t(n * 25 - 50)));
    return f;
}

// The battle's hash and the cells to redraw, in order.
uint64_t Outcome(const BattleFixture& f) {
    uint64_t h = BattleHash(f.sim);
    for (const SurfaceOp& op : f.events.surface) h = h * 1099511628211ull ^ uint64_t(op.object);
    return h;
}

ObjectIndex FirstBarrel(const BattleFixture& f, uint32_t from) {
    const auto& objects = f.sim.map.MapObjects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const size_t j = 1 + (from + i) % (objects.size() - 1);
        if (objects[j].Texture == KindBarrels) return ObjectIndex(j);
    }
    return 0;
}

TEST(BarrelChain, RandomBarrelFieldsGoOffInTheirPinnedOrder) {
    struct Case {
        int16_t n;
        int barrels;
        bool irregular;
        uint64_t destroyed, burst;  // outcomes of a barrel set off, and of a burst on the same field
    };
    const Case cases[] = {
        {8, 90, false, 0x02cfddb412621ed1ull, 0x3f526d8471f35acaull},
        {12, 70, false, 0xe2b907d4f1db622aull, 0x9a7014b87fbd30a1ull},
        {16, 95, false, 0x3e1967a5c958b770ull, 0x06c2e57a262bbb3full},
        {20, 60, false, 0xc13faed41d910644ull, 0x05025b53dbb46d89ull},
        {24, 85, false, 0x2dd7e4e39af96be1ull, 0xf2039e5c6e3a56dcull},
        {30, 99, false, 0x9857c66917367cf6ull, 0x5e64aec0dc57a853ull},
        {36, 80, false, 0xcec03fa3565bf968ull, 0x0bc079bb26326e79ull},
        {40, 100, false, 0xa0783b9f365daa07ull, 0xa05c31bf6859c8a4ull},
        {28, 15, false, 0x29a60a9202ed1d30ull, 0x147066731fb2f9baull},
        {32, 30, false, 0xc30fd88295eee1c0ull, 0x79be45c5a3497661ull},
        {10, 90, true, 0xdd4657dbc863d738ull, 0xdbebd831dd78b9a8ull},
        {18, 75, true, 0xf9326ffa2656dd72ull, 0xa0430c3de8ab3befull},
        {26, 95, true, 0x1feb89433c4409f7ull, 0x1e5dbc3d977aff6bull},
        {34, 100, true, 0x0db4e1fa29b8019cull, 0xec0cd68b2cf6b467ull},
    };
    uint32_t seed = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " barrels=" << c.barrels << " irregular=" << c.irregular);
        BattleFixture f = BarrelField(c.n, ++seed, c.barrels, c.irregular);
        DestroyObject(f.sim, f.events, FirstBarrel(f, seed * 7));
        const uint64_t destroyed = Outcome(f);
        BattleFixture g = BarrelField(c.n, seed, c.barrels, c.irregular);
        BurstAt(g.sim, g.events, g.At(c.n / 3, c.n / 2), 900, 1);
        const uint64_t burst = Outcome(g);
        EXPECT_EQ(destroyed, c.destroyed);
        EXPECT_EQ(burst, c.burst);
    }
}

// The largest map, every cell inside its border a barrel with one hit point left: one
// barrel set off takes every other with it, each once, and the lists stay at their limits.
TEST(BarrelChain, AWholeMapOfBarrelsGoesOffAtOnce) {
    BattleFixture f(kMaxMapIndex, 5);
    for (int y = 1; y < kMaxMapIndex; ++y)
        for (int x = 1; x < kMaxMapIndex; ++x) {
            f.Put(x, y, KindBarrels);
            f.Object(x, y).HitPoints = 1;
        }
    const int16_t tank = f.AddTank(1, 1000, 1000);
    DestroyObject(f.sim, f.events, f.At(125, 125));
    size_t rubble = 0;
    for (const MapObject& o : f.sim.map.MapObjects) rubble += o.KindKey == "barrels_1" && o.Texture == KindCrash;
    EXPECT_EQ(rubble, size_t(kMaxMapIndex - 1) * size_t(kMaxMapIndex - 1));
    EXPECT_EQ(f.events.surface.size(), rubble) << "each barrel's cell is drawn again once";
    EXPECT_EQ(f.sim.Sprites.size(), size_t(kMaxSpriteIndex) + 1);
    EXPECT_TRUE(f.TankOf(tank).Destroyed);
}

}  // namespace
}  // namespace ironfield
