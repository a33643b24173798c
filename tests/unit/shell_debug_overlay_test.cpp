// The tuning figures at the top edge: the editor's debug console and the frame rate.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/debug_overlay.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/screen_loop.h"
#include "unit/battle_fixture.h"
#include "unit/render_fake_platform.h"

namespace ironfield {
namespace {

// A Game built on a FakeTextPlatform that keeps every printed string in order across draws. fake
// is declared before game, so it is constructed first and is ready when game is built on it.
class DebugOverlay : public testing::Test {
protected:
    bool Printed(const std::string& s) const {
        return std::find(fake.texts.begin(), fake.texts.end(), s) != fake.texts.end();
    }
    // rfind(prefix, 0) == 0 keeps texts that start with prefix, in the order they were printed.
    std::vector<std::string> PrintedStarting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& t : fake.texts)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
    FakeTextPlatform fake;
    Game game{fake};
};

TEST(TurretAngleText, CutsToTwoDecimalsThenWholeDegrees) {
    EXPECT_EQ(TurretAngleText(3.14159f), "3.14 (180)");
    EXPECT_EQ(TurretAngleText(0), "0 (0)");
    EXPECT_EQ(TurretAngleText(1.5708f), "1.57 (90)");
}

TEST_F(DebugOverlay, EditorShowsTheSelectionAndTheTestTanksFigures) {
    BattleFixture f;
    game.sim = f.sim;
    game.ScreenState = ScreenEditor;
    DrawFrameOverlays(game);
    EXPECT_TRUE(fake.texts.empty()) << "nothing selected, no test drive";

    game.sim.map.SelectedObject = f.At(3, 4);
    DrawFrameOverlays(game);
    // The selected cell's coordinates, taken from f.At(3, 4), are printed as two lines.
    EXPECT_EQ(fake.texts, (std::vector<std::string>{"SelX: 3", "SelY: 4"}));

    BattleFixture drive;
    const int16_t p = drive.AddTank(1, 100, 100);
    drive.TankOf(p).TurretAngle = 3.14159f;
    drive.ParticipantOf(p).TankDamage = 10;
    drive.ParticipantOf(p).ObjectDamage = 5.5f;
    drive.ParticipantOf(p).DistanceDriven = 250;
    drive.sim.battle.PlayerParticipant = p;
    game.sim = drive.sim;
    DrawFrameOverlays(game);
    // DamageGive is the sum of the tank damage and the object damage: 10 + 5.5 = 15.5.
    for (const char* s : {"TowerCor: 3.14 (180)", "DamageGive: 15.5", "DamageTake: 0", "IsBlocked: False",
                          "Distance: 20 m", "Session: 1", "SurfSpeed: 0"})
        EXPECT_TRUE(Printed(s)) << s;
    // fake.texts accumulates, so this is the 2 selection lines from the earlier draw plus 11 lines
    // from this one.
    EXPECT_EQ(fake.texts.size(), 2u + 11u);
}

// A selected object, a player tank and DebugMode are all set, yet only the editor screen prints
// the console.
TEST_F(DebugOverlay, NoOtherScreenShowsTheConsoleWhateverDebugModeSays) {
    BattleFixture f;
    const int16_t p = f.AddTank(1, 100, 100);
    f.sim.battle.PlayerParticipant = p;
    game.sim = f.sim;
    game.sim.map.SelectedObject = f.At(3, 4);
    game.options.DebugMode = true;
    for (int32_t screen : {ScreenBattle, ScreenMainMenu, ScreenResults}) {
        game.ScreenState = screen;
        DrawFrameOverlays(game);
    }
    EXPECT_TRUE(fake.texts.empty());
}

TEST_F(DebugOverlay, FrameRateReadsZeroUntilFortyNineFramesArePresented) {
    game.options.ShowFPS = true;
    StartPacing(game.pacing, int32_t(fake.clock));
    auto frame = [&] {
        WaitFrame(game);
        DrawFrameOverlays(game);
        PresentFrame(game);
        MeasureFrameTimes(game);
    };
    for (int i = 0; i < 49; ++i) frame();
    // After 49 frames the only FPS text found reads 0. The fiftieth frame adds a second reading,
    // which must not be 0.
    EXPECT_EQ(PrintedStarting("FPS: "), (std::vector<std::string>{"FPS: 0"}));
    frame();
    const std::vector<std::string> shown = PrintedStarting("FPS: ");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1], "FPS: 0");
}

}  // namespace
}  // namespace ironfield
