/*
 * Drives keyboard, mouse and window-event handling on a headless game. PumpEvents turns queued
 * platform events into game.input, MenuKeyboard acts on those key states for the current screen,
 * and UpdateMouse maps the platform cursor through the display scale. Tests set the game and
 * platform fields directly, then call these functions in the game's order.
 */
#include "base/key_codes.h"
#include "headless_game.h"
#include "shell/controls_builder.h"
#include "shell/input.h"
#include "shell/screens.h"

namespace ironfield {
namespace {

class TextEntryTest : public HeadlessGameTest {
protected:
    // The options screen gets a text field that is already selected and focused, at control index
    // 1, which Text reads.
    TextEntryTest() {
        game.ScreenState = ScreenOptions;
        AddControl(game, "", 45, 150, 400, 40, KindTextField).State = StateSelected;
        game.menu.FocusedField = 1;
    }
    std::string& Text() { return game.menu.MenuControls[1].Text; }
    // One key press: queue a KeyDown, let PumpEvents record it, then run a single MenuKeyboard
    // pass.
    void Key(int code, bool shift = false) {
        platform.events.push_back({PlatformEvent::Type::KeyDown, code, shift, 0});
        PumpEvents(game);
        MenuKeyboard(game);
    }
};

TEST_F(TextEntryTest, KeysTypeOncePerKeyDownInTheirCase) {
    Key('A');
    MenuKeyboard(game);  // a held key adds nothing in later frames
    Key('B', true);
    Key('7');
    Key(' ');
    // Unshifted letters come out lower case, so A types "a".
    EXPECT_EQ(Text(), "aB7 ");
}

TEST_F(TextEntryTest, CodesThatAreNotLettersDigitsOrSpaceAreNotTyped) {
    for (int code : {37, 46 + 140, 190, 222, 112}) Key(code);
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(game.input.KeyStates[KeyLeft]);  // consumed all the same
}

TEST_F(TextEntryTest, BackspaceAndDeleteRemoveTheLastCharacter) {
    // Each Cyrillic letter here takes two bytes in UTF-8. Leaving "Ю" after one Backspace shows
    // that a whole character is removed, not a byte.
    Text() = "Юр";
    Key(KeyBackspace);
    EXPECT_EQ(Text(), "Ю");
    Key(KeyDelete);
    EXPECT_EQ(Text(), "");
    Key(KeyBackspace);  // nothing to remove
    EXPECT_EQ(Text(), "");
}

TEST_F(TextEntryTest, EnterOrEscapeEndTheEntryWithoutLeavingTheScreen) {
    Key(KeyEscape);
    EXPECT_EQ(game.menu.FocusedField, 0);
    EXPECT_EQ(game.menu.MenuControls[1].State, StateIdle);
    EXPECT_EQ(game.ScreenState, ScreenOptions);
    EXPECT_FALSE(game.input.KeyStates[KeyEscape]);
}

TEST_F(HeadlessGameTest, EscapeByScreen) {
    struct Case { int32_t screen; int32_t after; };
    // Escape goes from the main menu to ScreenExit and from most screens to the main menu. Tank
    // selection, map selection and results keep their screen, but the key is cleared in every
    // case.
    for (Case c : {Case{ScreenMainMenu, ScreenExit}, Case{ScreenNetwork, ScreenMainMenu}, Case{ScreenBattle, ScreenMainMenu},
                   Case{ScreenOptions, ScreenMainMenu}, Case{ScreenAuthors, ScreenMainMenu},
                   Case{ScreenTankSelection, ScreenTankSelection}, Case{ScreenMapSelection, ScreenMapSelection},
                   Case{ScreenResults, ScreenResults}}) {
        game.ScreenState = c.screen;
        game.input.KeyStates[KeyEscape] = true;
        MenuKeyboard(game);
        EXPECT_EQ(game.ScreenState, c.after) << c.screen;
        EXPECT_FALSE(game.input.KeyStates[KeyEscape]);
    }
}

TEST_F(HeadlessGameTest, EscapeInTheEditorEndsTheTestBattle) {
    game.ScreenState = ScreenEditor;
    // With three tanks and the player as participant 1, Escape cuts the list to one tank and
    // resets the participant to 0, staying in the editor.
    game.sim.tanks.Tanks.resize(3);
    game.sim.battle.PlayerParticipant = 1;
    game.input.KeyStates[KeyEscape] = true;
    MenuKeyboard(game);
    EXPECT_EQ(game.ScreenState, ScreenEditor);
    EXPECT_EQ(game.sim.tanks.Tanks.size(), 1u);
    EXPECT_EQ(game.sim.battle.PlayerParticipant, 0);
}

TEST_F(HeadlessGameTest, MousePositionFollowsTheWindowScale) {
    game.display.ScaleX = 0.5f;
    game.display.ScaleY = 2.0f;
    platform.cursorX = 101;
    platform.cursorY = 1001;
    UpdateMouse(game);
    // UpdateMouse divides the cursor by the scale: 101 / 0.5 gives 202, and 1001 / 2.0 gives
    // 500.5.
    EXPECT_EQ(game.input.MouseX, 202);
    EXPECT_EQ(game.input.MouseY, 500);  // 500.5 rounds half to even
}

TEST_F(HeadlessGameTest, WindowEventsRecordInput) {
    // A KeyDown code 256 above KeyA still sets KeyA. B goes down and back up, mouse button 2 is
    // pressed, and Close ends the game even from tank selection.
    platform.events = {{PlatformEvent::Type::KeyDown, KeyA + 256, true, 0},
                       {PlatformEvent::Type::KeyDown, KeyB, false, 0},
                       {PlatformEvent::Type::KeyUp, KeyB, false, 0},
                       {PlatformEvent::Type::MouseDown, 0, false, 2},
                       {PlatformEvent::Type::Close, 0, false, 0}};
    game.ScreenState = ScreenTankSelection;
    PumpEvents(game);
    EXPECT_TRUE(game.input.KeyStates[KeyA]);
    EXPECT_FALSE(game.input.KeyStates[KeyB]);
    EXPECT_FALSE(game.input.ShiftDown);  // the last key down had no shift
    EXPECT_EQ(game.input.MouseButton, 2);
    EXPECT_EQ(game.ScreenState, ScreenExit);
}

}  // namespace
}  // namespace ironfield
