// Pausing a battle: the game clock the rules read stops, and a decided battle's
// closing countdown takes up where it stood.
#include "base/key_codes.h"
#include "battle/battle_step.h"
#include "headless_game.h"
#include "shell/battle_frame.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "unit/battle_fixture.h"

namespace ironfield {
namespace {

class PauseTest : public HeadlessGameTest {
protected:
    // The pacing starts at the platform clock, so GameClock counts from here. The screen is the
    // battle screen because losing focus pauses only a battle.
    PauseTest() {
        StartPacing(game.pacing, int32_t(platform.clock));
        game.ScreenState = ScreenBattle;
    }
    // Queues one platform event and pumps it at once, so the pause state is up to date when the
    // call returns.
    void Event(PlatformEvent::Type type, int key = 0) {
        PlatformEvent e;
        e.type = type;
        e.key = key;
        platform.events.push_back(e);
        PumpEvents(game);
    }
    // Moves only the platform clock and pumps nothing. The pause state changes only through Event.
    void Pass(uint32_t ms) { platform.clock += ms; }
};

// After 500 ms the game is paused, and 60 s more leaves the game clock at start + 500. A KeyDown
// with no KeyUp between is a held key and does not toggle the pause. After the KeyUp, the next
// press resumes. LastFrameTime moves forward by the paused 60000 ms, so the pacing sees no long
// frame. Then 20 ms gives start + 520.
TEST_F(PauseTest, GameClockStandsWhilePausedAndGoesOnWithoutAJump) {
    const uint32_t start = GameClock(game);
    Pass(500);
    Event(PlatformEvent::Type::KeyDown, KeyPause);
    EXPECT_TRUE(IsPaused(game.pause));
    Pass(60000);
    EXPECT_EQ(GameClock(game), start + 500);
    EXPECT_EQ(GatherFrameInput(game).Clock, start + 500);
    Event(PlatformEvent::Type::KeyDown, KeyPause);  // held: a repeat, not a second press
    EXPECT_TRUE(IsPaused(game.pause));
    Event(PlatformEvent::Type::KeyUp, KeyPause);
    // Taken just before resuming, so the check below sees the shift of exactly the 60000 ms spent
    // paused.
    const int32_t lastFrame = game.pacing.LastFrameTime;
    Event(PlatformEvent::Type::KeyDown, KeyPause);
    EXPECT_FALSE(IsPaused(game.pause));
    EXPECT_EQ(GameClock(game), start + 500);
    EXPECT_EQ(game.pacing.LastFrameTime, lastFrame + 60000) << "the pause is not measured as a slow frame";
    Pass(20);
    EXPECT_EQ(GameClock(game), start + 520);
}

// A pause from lost focus ends when focus returns. A pause from the key stays through a focus loss
// and regain and ends only at the next key press.
TEST_F(PauseTest, FocusPausesOnlyABattleAndTheKeysPauseOutlivesIt) {
    Event(PlatformEvent::Type::FocusLost);
    EXPECT_TRUE(IsPaused(game.pause));
    Event(PlatformEvent::Type::FocusGained);
    EXPECT_FALSE(IsPaused(game.pause));

    Event(PlatformEvent::Type::KeyDown, KeyPause);
    Event(PlatformEvent::Type::KeyUp, KeyPause);
    Event(PlatformEvent::Type::FocusLost);
    Event(PlatformEvent::Type::FocusGained);
    EXPECT_TRUE(IsPaused(game.pause)) << "paused by the key, it waits for the key";
    Event(PlatformEvent::Type::KeyDown, KeyPause);
    EXPECT_FALSE(IsPaused(game.pause));

    // On these screens a lost focus followed by a fresh press leaves the game unpaused, so neither
    // the focus nor the key pauses there. The KeyUp first clears the press held from the step
    // before, so the KeyDown counts as a new press.
    for (int32_t screen : {ScreenMainMenu, ScreenEditor, ScreenResults}) {
        game.ScreenState = screen;
        Event(PlatformEvent::Type::FocusLost);
        Event(PlatformEvent::Type::KeyUp, KeyPause);
        Event(PlatformEvent::Type::KeyDown, KeyPause);
        EXPECT_FALSE(IsPaused(game.pause)) << screen;
    }
}

// The countdown starts at the current game clock, and TickDue lets the step run the world. The
// 5000 ms before the pause plus 9999 ms after it make 14999 ms, which is not yet due. One more
// millisecond reaches 15000 and the results come due, so the 120 s of pause did not count.
TEST_F(PauseTest, ClosingCountdownResumesWhereItStopped) {
    BattleFixture f;
    f.AddTank(1, 100, 100);
    game.sim = f.sim;
    game.sim.flow.EndCountdownActive = true;
    game.sim.flow.EndCountdownStart = GameClock(game);
    game.pacing.TickDue = true;
    game.pacing.TickRate = 20;
    BattleEvents events;
    // Each call clears the events, steps the battle with the input the game gathers now, and
    // reports whether the results came due.
    auto frame = [&] {
        events.Clear();
        StepBattleFrame(game.sim, GatherFrameInput(game), events);
        return events.resultsDue;
    };
    Pass(5000);
    EXPECT_FALSE(frame());
    const int32_t ticks = game.sim.flow.WorldTicks;
    Event(PlatformEvent::Type::FocusLost);
    Pass(120000);
    Event(PlatformEvent::Type::FocusGained);
    // Pumping the focus events runs no world tick.
    EXPECT_EQ(game.sim.flow.WorldTicks, ticks);
    Pass(9999);
    EXPECT_FALSE(frame()) << "10 seconds of the 15 were left";
    Pass(1);
    EXPECT_TRUE(frame());
}

}  // namespace
}  // namespace ironfield
