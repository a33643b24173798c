#include "shell/menu_handlers.h"

#include "shell/editor_screen.h"
#include "shell/game.h"
#include "shell/notice_panel.h"
#include "shell/screens.h"
#include "tanks/actions.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

bool MouseInside(const Game& game, const MenuControl& c) {
    return PointInRect(c.Left, c.Top, c.Width, c.Height, float(game.input.MouseX), float(game.input.MouseY));
}

bool IsOptionToggle(const Game& game, const MenuControl& c) {
    return game.ScreenState == ScreenOptions && c.Kind == KindAction;
}

int LastControl(const Game& game) { return static_cast<int>(game.menu.MenuControls.size()) - 1; }

void Play(Game& game, const std::string& sound) {
    if (game.options.Use_Sound) game.platform.PlaySound(game.PathOf(sound));
}

}  // namespace

void HoverStep(Game& game) {
    const int n = LastControl(game);
    if (n <= 0) return;
    Menu& menu = game.menu;
    menu.ControlHovered = false;
    for (int i = 1; i <= n; ++i) {
        MenuControl& c = menu.MenuControls[size_t(i)];
        if (c.State == StateSelected) continue;
        if (MouseInside(game, c) && c.Enabled) {
            menu.ControlHovered = true;
            if (c.State == StateIdle) Play(game, game.sounds.Tock);
            c.State = StateHovered;
        } else {
            c.State = StateIdle;
        }
    }
}

void PressHandler(Game& game) {
    if (game.ScreenState == ScreenEditor && EditorPress(game)) return;
    const int n = LastControl(game);
    if (game.notice.NoticeOpen || n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        MenuControl& c = game.menu.MenuControls[size_t(i)];
        if (c.State == StateSelected) continue;
        c.State = StateIdle;
        if (MouseInside(game, c) && c.Enabled) {
            Play(game, game.sounds.Tick);
            c.State = StatePressed;
        }
    }
}

void ReleaseHandler(Game& game) {
    if (game.ScreenState == ScreenEditor && EditorHelpClick(game)) return;
    if (game.notice.NoticeOpen) {
        NoticeReleaseCheck(game);
        return;
    }
    const int n = LastControl(game);
    if (n <= 0) return;
    Menu& menu = game.menu;
    menu.ControlReleased = false;
    for (int i = 1; i <= n; ++i) {
        // Actions may rebuild the list (the editor's), so the control is looked up afresh.
        if (i >= static_cast<int>(menu.MenuControls.size())) break;
        MenuControl& c = menu.MenuControls[size_t(i)];
        const bool hit = MouseInside(game, c) && c.Enabled;
        if (c.State == StateSelected) {
            // A toggle that is on still takes clicks, to be turned off.
            if (!(hit && IsOptionToggle(game, c))) continue;
        } else {
            c.State = StateIdle;
        }
        if (!hit) continue;
        menu.ControlReleased = true;
        switch (c.Kind) {
            case KindPlainButton:
                game.ScreenState = c.TargetState;
                c.State = StateActivated;
                break;
            case KindTextField:
                c.State = StateSelected;
                menu.FocusedField = static_cast<int16_t>(i);
                return;
            case KindAction:
                ScreenAction(game, i);
                break;
            case KindImage:
                if (game.ScreenState == ScreenEditor) EditorPaletteAction(game, i);
                break;
            default:
                break;
        }
    }
    if (!menu.ControlReleased && game.ScreenState == ScreenEditor) EditorCellAction(game);
}

void ScreenAction(Game& game, int index) {
    switch (game.ScreenState) {
        case ScreenMapSelection: MapSelectionAction(game, index); break;
        case ScreenTankSelection: TankSelectionAction(game, index); break;
        case ScreenOptions: OptionsAction(game, index); break;
        case ScreenEditor: EditorScreenAction(game, index); break;
        default: break;
    }
}

void EndTestBattle(Game& game) {
    ClearTanks(game.sim);
    game.sim.mode = BattleMode::None;
}

}  // namespace ironfield
