/*
 * Chains the screens through a fixed table of allowed hand-overs. RunScreens runs the current
 * screen's loop, asks NextScreen whether the ScreenState that loop left is one the screen leads
 * to, and then runs that screen's loop. ScreenExit ends the chain from any screen, and an unlisted
 * state is rewritten to the main menu. While the game holds a recording, the battle screen runs
 * the replay loop instead of the live one.
 */
#include <array>
#include <utility>

#include "shell/game.h"
#include "shell/screens.h"

namespace ironfield {

namespace {

// Which screens each screen leads to; anything else is a state the interface never produces.
struct Transitions {
    // The screen being left, matched against NextScreen's first argument.
    int32_t leaving;
    // Up to six states it may hand over to, padded with kNone.
    std::array<int32_t, 6> to;
};

// Pads the short rows of kTable and is what NextScreen returns for a hand-over the table does not
// list.
constexpr int32_t kNone = -1;
constexpr std::array<Transitions, 9> kTable{{
    {ScreenLoading, {ScreenMainMenu, ScreenBattle, kNone, kNone, kNone, kNone}},
    {ScreenMainMenu, {ScreenMainMenu, ScreenMapSelection, ScreenTankSelection, ScreenNetwork, ScreenBattle, ScreenOptions}},
    {ScreenOptions, {ScreenMainMenu, kNone, kNone, kNone, kNone, kNone}},
    {ScreenMapSelection, {ScreenMainMenu, ScreenEditor, ScreenBattle, kNone, kNone, kNone}},
    {ScreenEditor, {ScreenMainMenu, ScreenMapSelection, kNone, kNone, kNone, kNone}},
    {ScreenTankSelection, {ScreenMainMenu, ScreenMapSelection, ScreenBattle, kNone, kNone, kNone}},
    {ScreenNetwork, {ScreenMainMenu, kNone, kNone, kNone, kNone, kNone}},
    {ScreenBattle, {ScreenMainMenu, ScreenMapSelection, ScreenResults, kNone, kNone, kNone}},
    {ScreenResults, {ScreenMainMenu, kNone, kNone, kNone, kNone, kNone}},
}};

// A number with no case runs no loop, so the chain moves straight on to NextScreen.
void RunLoopOf(Game& game, int32_t screen) {
    switch (screen) {
        case ScreenLoading: RunLoadingLoop(game); break;
        case ScreenMainMenu: RunMainMenuLoop(game); break;
        case ScreenMapSelection: RunMapSelectionLoop(game); break;
        case ScreenTankSelection: RunTankSelectionLoop(game); break;
        case ScreenEditor: RunEditorLoop(game); break;
        case ScreenNetwork: RunNetworkLoop(game); break;
        case ScreenBattle: game.replay ? RunReplayLoop(game) : RunBattleLoop(game); break;
        case ScreenResults: RunResultsLoop(game); break;
        case ScreenOptions: RunOptionsLoop(game); break;
        default: break;
    }
}

}  // namespace

int32_t NextScreen(int32_t leaving, int32_t state) {
    if (state == ScreenExit) return ScreenExit;
    for (const auto& row : kTable) {
        if (row.leaving != leaving) continue;
        for (int32_t to : row.to) {
            // The kNone check keeps padding from matching a state of -1. Leaving ScreenOptions for
            // ScreenBattle finds only ScreenMainMenu in its row, so the result is kNone.
            if (to != kNone && to == state) return to;
        }
    }
    return kNone;
}

void RunScreens(Game& game) {
    int32_t screen = game.ScreenState;
    for (;;) {
        RunLoopOf(game, screen);
        int32_t next = NextScreen(screen, game.ScreenState);
        if (next == ScreenExit) return;
        // A state without a screen, or one this screen does not lead to, falls back
        // to the main menu rather than ending the game.
        if (next == kNone) {
            next = ScreenMainMenu;
            game.ScreenState = ScreenMainMenu;
        }
        screen = next;
    }
}

}  // namespace ironfield
