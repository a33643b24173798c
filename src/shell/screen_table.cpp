/*
 * Maps each ScreenState to its row of steps and answers the two questions the frame loop asks:
 * which row runs a state, and which state follows when a screen ends. RowOf picks the replay row
 * for the battle screen while a recording is held. NextScreen checks a hand-over against the
 * leaving row's leadsTo bits.
 */
#include "shell/screen_table.h"

#include <array>

#include "shell/battle_recording.h"
#include "shell/editor_screen.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace ironfield {

namespace {

// One row per screen, in the order of the screen numbers. The authors entry of the main
// menu is disabled: its state has no frames, only Escape back to the menu.
constexpr std::array<ScreenRow, 10> kScreens{{
    {.screen = ScreenLoading,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenBattle),
     .build = BuildLoadingScreen,
     .update = LoadingUpdate,
     .draw = DrawLoadingScreen},
    {.screen = ScreenMainMenu,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenMapSelection, ScreenTankSelection, ScreenNetwork, ScreenBattle,
                            ScreenOptions),
     .build = BuildMainMenu,
     .update = MenuUpdate,
     .draw = DrawMainMenu,
     .escape = EscapeQuits},
    {.screen = ScreenMapSelection,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenEditor, ScreenBattle),
     .build = BuildMapSelection,
     .update = MenuUpdate,
     .draw = DrawMapSelection,
     .action = MapSelectionAction},
    {.screen = ScreenTankSelection,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenMapSelection, ScreenBattle),
     .build = BuildTankSelection,
     .update = PickerUpdate,
     .draw = DrawTankSelection,
     .action = TankSelectionAction},
    {.screen = ScreenEditor,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenMapSelection),
     .build = BuildEditorScreen,
     .update = EditorUpdate,
     .draw = DrawEditorFrame,
     .escape = EndTestBattle,
     .action = EditorControlAction,
     .press = EditorPress,
     .release = EditorHelpClick,
     .releaseOnNothing = EditorCellAction,
     .debugConsole = true},
    {.screen = ScreenNetwork,
     .leadsTo = ScreensBits(ScreenMainMenu),
     .build = BuildNetworkScreen,
     .update = NetworkUpdate,
     .draw = DrawNetworkScreen,
     .escape = EscapeToMainMenu},
    {.screen = ScreenBattle,
     .leadsTo = ScreensBits(ScreenMainMenu, ScreenMapSelection, ScreenResults),
     .build = BuildBattleScreen,
     .update = BattleUpdate,
     .draw = DrawBattleFrame,
     .leave = FinishBattleRecording,
     .escape = EscapeToMainMenu,
     .pauses = true},
    {.screen = ScreenResults,
     .leadsTo = ScreensBits(ScreenMainMenu),
     .build = BuildResultsScreen,
     .update = PickerUpdate,
     .draw = DrawResultsScreen},
    {.screen = ScreenOptions,
     .leadsTo = ScreensBits(ScreenMainMenu),
     .build = BuildOptionsScreen,
     .update = MenuUpdate,
     .draw = DrawOptionsScreen,
     .leave = LeaveOptionsScreen,
     .escape = EscapeToMainMenu,
     .action = OptionsAction,
     .toggles = true},
    {.screen = ScreenAuthors, .escape = EscapeToMainMenu},
}};

// The battle screen while the game holds a recording: the recording drives the rules
// and the viewer only watches.
constexpr ScreenRow kReplay{.screen = ScreenBattle,
                            .leadsTo = ScreensBits(ScreenMainMenu, ScreenMapSelection, ScreenResults),
                            .build = BuildReplayScreen,
                            .update = ReplayUpdate,
                            .draw = DrawBattleFrame,
                            .leave = LeaveReplayScreen,
                            .escape = EscapeToMainMenu,
                            .pauses = true};

// A linear search of kScreens by screen number. It never returns kReplay, so NextScreen checks
// hand-overs from the battle screen against the live battle's leadsTo, which lists the same
// screens as the replay row.
const ScreenRow* RowOfScreen(int32_t state) {
    for (const ScreenRow& row : kScreens)
        if (row.screen == state) return &row;
    // Null for a number that no row carries.
    return nullptr;
}

}  // namespace

const ScreenRow* RowOf(const Game& game, int32_t state) {
    // Checked before the table, so a held recording replaces the live battle row for building,
    // updating, drawing and leaving.
    if (state == ScreenBattle && game.replay) return &kReplay;
    return RowOfScreen(state);
}

const ScreenRow* CurrentRow(const Game& game) { return RowOf(game, game.ScreenState); }

int32_t NextScreen(int32_t leaving, int32_t state) {
    // ScreenExit passes before any row is looked up, so it ends every screen even though no
    // leadsTo holds its bit.
    if (state == ScreenExit) return ScreenExit;
    const ScreenRow* row = RowOfScreen(leaving);
    // The range check keeps the shift in ScreensBits below 32 bits. Leaving ScreenOptions, whose
    // leadsTo holds only the main menu bit, for ScreenBattle masks to zero and gives -1. An
    // unknown leaving screen gives -1 for every state except the exit.
    if (!row || state < 0 || state >= 32 || (row->leadsTo & ScreensBits(state)) == 0) return -1;
    return state;
}

}  // namespace ironfield
