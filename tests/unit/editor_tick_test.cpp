/*
 * Checks the editor tick with and without a test drive. Without a drive a tick scrolls the view;
 * during one it moves the tanks and reads the route-point and escape keys. A test battle frame
 * moves only shells.
 */
#include "battle/test_battle_step.h"
#include "editor_fixture.h"
#include "tanks/controls.h"
#include "world/projectiles.h"

namespace ironfield {
namespace {

// The save and load are needed so that the green flag counts as a spawn.
class EditorTickTest : public EditorTest {
protected:
    // A saved and reloaded map with a green flag, and the test drive on it.
    void StartDrive() {
        Pick(KindSpawnGreen);
        Paint(20, 15);
        Action(ControlSaveMap);
        Action(ControlLoadMap);
        ASSERT_FALSE(Action(ControlTestBattle).has_value());
    }
    void Tick() { EditorTick(sim, events); }
    BattleEvents events;
};

TEST_F(EditorTickTest, WithoutATestDriveTheViewScrollsAndNoKeyDrives) {
    sim.input.MouseX = 1437;
    sim.input.KeyStates[KeyW] = true;
    Tick();
    // A mouse at x 1437 moves the camera to 25, and the held W adds no tank.
    EXPECT_EQ(sim.map.CameraX, 25);
    EXPECT_EQ(sim.flow.WorldTicks, 1);
    EXPECT_EQ(sim.tanks.Tanks.size(), 1u);
}

TEST_F(EditorTickTest, TanksMoveOnTicksAndShellsFlyEveryFrame) {
    StartDrive();
    const float cameraX = sim.map.CameraX;
    sim.options.AutoScrollOnMove = true;  // the test tank leads the view: no edge scrolling
    sim.input.MouseX = 1437;
    sim.input.KeyStates[KeyW] = true;
    Tick();
    Tank& tank = sim.tanks.Tanks[1];
    EXPECT_GT(tank.Speed, 0.0f);
    // With auto scroll on, the mouse does not move the camera.
    EXPECT_EQ(sim.map.CameraX, cameraX);

    CreateProjectile(sim, events, 300, 300, 0, 10, 50, 0, 1);
    const float speed = tank.Speed, y = tank.Y;
    TestBattleFrame(sim, events);
    TestBattleFrame(sim, events);
    // Two frames move the shell from 300 to 320.
    EXPECT_EQ(sim.Projectiles[1].Y, 320.0f);
    EXPECT_EQ(tank.Speed, speed);  // frames alone do not drive
    EXPECT_EQ(tank.Y, y);
}

TEST_F(EditorTickTest, EscapeEndsTheDriveAndRoutePointKeysRecord) {
    StartDrive();
    sim.input.KeyStates[KeyB] = true;
    sim.input.KeyStates[KeyO] = true;
    Tick();
    ASSERT_EQ(sim.bots.BotWaypoints.size(), 2u);
    // B and O together record a point on the tank's cell, 20, on route 1, and move the current
    // route on to 2.
    EXPECT_EQ(sim.bots.BotWaypoints[1].CellX, 20);
    EXPECT_EQ(sim.bots.BotWaypoints[1].Route, 1);
    EXPECT_EQ(sim.bots.CurrentRoute, 2);
    sim.input.KeyStates[KeyEscape] = true;
    Tick();
    EXPECT_FALSE(TestBattleRunning(sim));
    CreateProjectile(sim, events, 300, 300, 0, 10, 50, 0, 1);
    TestBattleFrame(sim, events);
    EXPECT_EQ(sim.Projectiles.back().Y, 300.0f);  // a shell left over stands still
}

}  // namespace
}  // namespace ironfield
