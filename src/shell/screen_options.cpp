/*
 * Builds the options screen from a table of toggles, each bound by a member pointer to one bool of
 * Options, so building, clicking and leaving all walk the same table. Building copies the options
 * into the toggles' states. A click flips one option and its look together. Leaving copies the
 * name and the toggles back and saves them to options.set.
 */
#include <array>

#include "shell/controls_builder.h"
#include "shell/game.h"
#include "shell/screen_draw.h"
#include "shell/screens.h"

namespace ironfield {

namespace {

// The toggles of the screen, controls 2 to 9, and the option each one sets.
struct Toggle {
    const char* caption;
    float left, top;
    // Member pointer into Options, read and written as game.options.*option.
    bool Options::*option;
    // A disabled toggle still shows its option's state.
    bool enabled;
};

constexpr std::array<Toggle, 8> kToggles{{
    {"Мягкая графика", 520, 150, &Options::Use_SmoothGraphics, true},
    {"Звуки", 520, 220, &Options::Use_Sound, true},
    {"Автопрокрутка", 995, 150, &Options::AutoScrollOnMove, false},
    {"Автоторможение танка", 995, 220, &Options::Control_AutoBreak, true},
    {"Аркадный режим", 45, 220, &Options::Arcade, true},
    {"Смена сторон при реверсе", 995, 290, &Options::BackwardReverse, true},
    {"Стрельба по курсору", 995, 360, &Options::TowerToCursor, true},
    {"Показывать следы траков", 520, 290, &Options::DrawTrack, true},
}};

// Control 1 is the name field, so kToggles[0] is control 2 and kToggles[7] is control 9.
constexpr int kFirstToggle = 2;

}  // namespace

void BuildOptionsScreen(Game& game) {
    game.display.PresentAlpha = 128;
    PickBackground(game);
    ClearControls(game);
    AddControl(game, "", 45, 150, 400, 40, KindTextField).Text = game.options.PlayerName;
    for (const Toggle& t : kToggles) {
        MenuControl& c = AddControl(game, t.caption, t.left, t.top, 400, 40, KindAction);
        c.Enabled = t.enabled;
        c.State = (game.options.*t.option) ? StateSelected : StateIdle;
    }
    AddControl(game, "Меню", 50, 750, 200, 40, KindPlainButton, ScreenMainMenu);
}

// A released toggle flips both its look (selected or not) and its option, so what the
// screen shows is what it saves.
void OptionsAction(Game& game, int index) {
    // Index 2 gives t = 0, which is Use_SmoothGraphics. Index 10, the menu button, gives t = 8 and
    // returns.
    int t = index - kFirstToggle;
    if (t < 0 || t >= static_cast<int>(kToggles.size())) return;
    MenuControl& c = game.menu.MenuControls[size_t(index)];
    bool& option = game.options.*kToggles[size_t(t)].option;
    option = !option;
    c.State = option ? StateSelected : StateIdle;
}

void LeaveOptionsScreen(Game& game) {
    auto& controls = game.menu.MenuControls;
    // With fewer controls than the last toggle needs, nothing is read back or saved.
    if (controls.size() < kFirstToggle + kToggles.size()) return;
    // An empty name field keeps the previous PlayerName.
    if (!controls[1].Text.empty()) game.options.PlayerName = controls[1].Text;
    for (size_t t = 0; t < kToggles.size(); ++t) {
        game.options.*kToggles[t].option = controls[kFirstToggle + t].State == StateSelected;
    }
    SaveOptions(game.options, game.log, game.PathOf("options.set"));
}

void DrawOptionsScreen(Game& game) {
    Display& d = game.display;
    DrawScreenBackground(d);
    DrawSettingsPanels(d.BackBuffer, game.text);
    DrawControls(d.BackBuffer, game.text, game.menu, game.pacing.UpdateSteps);
}

}  // namespace ironfield
