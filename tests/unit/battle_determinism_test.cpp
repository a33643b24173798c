// A battle is a function of its map, seed, options and inputs: two runs agree bit for
// bit, and drawing reads the battle without changing it.
#include <gtest/gtest.h>

#include "battle/battle_setup.h"
#include "battle/battle_step.h"
#include "battle_fixture.h"
#include "bots/waypoints.h"
#include "tanks/controls.h"
#include "platform/back_buffer.h"
#include "platform/headless_platform.h"
#include "view/combat_drawing.h"
#include "view/map_view.h"
#include "view/tank_drawing.h"

namespace ironfield {
namespace {

// A 41-cell field with ten flags, a route point (so nine bots come), and things to
// crush and shoot at in front of the player.
BattleSim NewBattle(uint32_t seed) {
    BattleFixture f(40, seed);
    for (int i = 0; i < 5; ++i) {
        f.Put(4 + 4 * i, 3, KindSpawnGreen);
        AddSpawnPoint(f.sim.map, int16_t(4 + 4 * i), 3, 1);
        f.Put(4 + 4 * i, 36, KindSpawnRed);
        AddSpawnPoint(f.sim.map, int16_t(4 + 4 * i), 36, 2);
    }
    for (int cx = 2; cx <= 30; cx += 2) {
        f.Put(cx, 9, cx % 4 == 0 ? KindBarrels : KindBush);
        f.Put(cx, 14, KindBrick);
    }
    AddWaypoint(f.sim.bots, Log{}, 20, 20, 0, 0, 0, 1, 0);
    BattleChoice choice;
    choice.playerName = "Игрок";
    choice.tankType = 2;
    choice.tickRate = 20;
    EXPECT_TRUE(StartBattle(f.sim, choice, f.events));
    ResetBattleFlow(f.sim, 0);
    return f.sim;
}

// The scripted frame: 30 ms apart, a tick every other frame; after the countdown the
// player drives down, turns, fires, brakes and reverses while the mouse circles.
FrameInput ScriptedFrame(int frame, const std::array<bool, 256>& held) {
    FrameInput in;
    in.Clock = uint32_t(frame) * 30;
    in.TickDue = frame % 2 == 0;
    in.TickRate = 17;
    in.MouseX = 720 + int32_t(300 * std::sin(frame * 0.02));
    in.MouseY = 450 + int32_t(300 * std::cos(frame * 0.02));
    in.KeyStates = held;
    in.Options.Use_Sound = true;
    in.Options.AutoScrollOnMove = true;
    in.Options.Control_AutoBreak = true;
    in.Options.Arcade = true;
    in.Options.BackwardReverse = true;
    in.Options.TowerToCursor = frame > 600;
    in.Options.DrawTrack = true;
    return in;
}

// The keys the player holds in a frame.
std::array<bool, 256> Pressed(int frame) {
    std::array<bool, 256> keys{};
    keys[KeyW] = frame >= 340 && frame < 700;
    keys[KeyA] = frame >= 420 && frame < 460;
    keys[KeyS] = frame >= 760 && frame < 850;
    keys[KeySpace] = frame % 40 < 5;
    keys[KeyLeft] = frame >= 500 && frame < 530;
    keys[KeyM] = frame % 200 < 20;
    return keys;
}

// Frames from `from` to `to`, with the key flags kept as the game's input keeps them:
// set on a press, cleared on a release or when the rules use the key up.
void RunFrames(BattleSim& sim, int from, int to) {
    std::array<bool, 256> held{};
    std::array<bool, 256> was{};
    BattleEvents events;
    for (int frame = from; frame < to; ++frame) {
        const std::array<bool, 256> now = Pressed(frame);
        for (size_t k = 0; k < now.size(); ++k)
            if (now[k] != was[k]) held[k] = now[k];
        was = now;
        events.Clear();
        StepBattleFrame(sim, ScriptedFrame(frame, held), events);
        for (int key : events.keysUsed) held[size_t(key)] = false;
    }
}

TEST(BattleDeterminism, SameSeedAndInputGiveTheSameBattleAfterAThousandFrames) {
    BattleSim first = NewBattle(11);
    BattleSim second = NewBattle(11);
    ASSERT_TRUE(first == second);
    RunFrames(first, 0, 1000);
    RunFrames(second, 0, 1000);
    // The battle went somewhere: the countdown ended, the player drove and fired.
    ASSERT_FALSE(first.flow.CountdownActive);
    EXPECT_GT(first.flow.WorldTicks, 300);
    EXPECT_GT(first.battle.Participants[1].DistanceDriven, 100);
    EXPECT_LE(first.tanks.Tanks[1].Ammo, first.tanks.TankTypes[2].Ammo - 2) << "a second load follows a shot";
    EXPECT_TRUE(first.map == second.map);
    EXPECT_TRUE(first.tanks == second.tanks);
    EXPECT_TRUE(first.battle == second.battle);
    EXPECT_TRUE(first.Projectiles == second.Projectiles);
    EXPECT_TRUE(first.Sprites == second.Sprites);
    EXPECT_TRUE(first.Effects == second.Effects);
    EXPECT_TRUE(first.random == second.random);
    EXPECT_TRUE(first == second);

    BattleSim other = NewBattle(12);
    RunFrames(other, 0, 1000);
    EXPECT_FALSE(first == other) << "another seed gives another battle";
}

TEST(BattleDeterminism, DrawingAFrameTwiceChangesNothingInTheBattle) {
    BattleSim sim = NewBattle(5);
    RunFrames(sim, 0, 800);
    sim.options.DebugMode = true;
    sim.options.Arcade = true;
    HeadlessPlatform platform;
    TextCache text;
    text.platform = &platform;
    MapView view;
    Resources resources;
    BuildMapSurface(view, sim.map, resources);
    Surface back(kBackBufferWidth, kBackBufferHeight);
    const BattleSim before = sim;
    for (int twice = 0; twice < 2; ++twice) {
        DrawMapView(view, sim.map, back);
        DrawBaseRings(view, sim.map);
        DrawWaypoints(view, sim.map, sim.bots, back, text);
        DrawTanks(sim, back, text);
        DrawTankDebug(sim, back);
        DrawProjectiles(sim, back);
        DrawSprites(sim, resources, back);
        DrawAllAimLines(sim, back);
        DrawPlayerAimLines(sim, back);
        DrawEffects(sim, back, text);
        EXPECT_TRUE(sim == before);
    }
}

}  // namespace
}  // namespace ironfield
