// What the shell makes of what happened in a battle's frame: a report for every shot
// while sounds are on, the used keys let go, and the screen the battle's end leads to.
#include "headless_game.h"
#include "shell/battle_frame.h"
#include "shell/screens.h"
#include "tanks/controls.h"

namespace ironfield {
namespace {

class BattleEventsTest : public HeadlessGameTest {
protected:
    BattleEventsTest() { game.ScreenState = ScreenBattle; }
    uint64_t Reports() {
        const auto it = platform.soundsPlayed.find(game.PathOf("sounds/weapon_fire.wav"));
        return it == platform.soundsPlayed.end() ? 0 : it->second;
    }
    BattleEvents events;
};

TEST_F(BattleEventsTest, EveryShotIsHeardWhileSoundsAreOn) {
    events.shots = {{1, 1}, {4, 2}, {1, 1}};
    game.sim.options.Use_Sound = true;
    ApplyBattleEvents(game, events);
    EXPECT_EQ(Reports(), 3u);
    game.sim.options.Use_Sound = false;
    ApplyBattleEvents(game, events);
    EXPECT_EQ(Reports(), 3u);
}

TEST_F(BattleEventsTest, UsedKeysAreLetGoAndTheRestStayHeld) {
    game.input.KeyStates[KeyM] = game.input.KeyStates[KeyW] = true;
    events.keysUsed = {KeyM};
    ApplyBattleEvents(game, events);
    EXPECT_FALSE(game.input.KeyStates[KeyM]);
    EXPECT_TRUE(game.input.KeyStates[KeyW]);
}

TEST_F(BattleEventsTest, TheBattlesEndLeadsToItsScreen) {
    struct Case {
        bool resultsDue, battleLeft;
        int32_t screen;
    } cases[] = {
        {false, false, ScreenBattle},
        {true, false, ScreenResults},
        {false, true, ScreenMainMenu},
        {true, true, ScreenMainMenu},  // Escape in the tick the countdown ran out: the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resultsDue << c.battleLeft);
        game.ScreenState = ScreenBattle;
        events.resultsDue = c.resultsDue;
        events.battleLeft = c.battleLeft;
        ApplyBattleEvents(game, events);
        EXPECT_EQ(game.ScreenState, c.screen);
    }
}

}  // namespace
}  // namespace ironfield
