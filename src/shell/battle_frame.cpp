#include "shell/battle_frame.h"

#include "shell/game.h"
#include "shell/notice_panel.h"
#include "shell/pause.h"
#include "view/map_view.h"
#include "view/minimap.h"
#include "view/surface_ops.h"

namespace ironfield {

RuleOptions RuleOptionsOf(const Options& o) {
    RuleOptions r;
    r.Use_Sound = o.Use_Sound;
    r.AutoScrollOnMove = o.AutoScrollOnMove;
    r.Control_AutoBreak = o.Control_AutoBreak;
    r.Arcade = o.Arcade;
    r.DebugMode = o.DebugMode;
    r.BackwardReverse = o.BackwardReverse;
    r.TowerToCursor = o.TowerToCursor;
    r.DrawTrack = o.DrawTrack;
    return r;
}

FrameInput GatherFrameInput(const Game& game) {
    FrameInput in;
    in.Clock = GameClock(game);
    in.TickDue = game.pacing.TickDue;
    in.TickRate = game.pacing.TickRate;
    in.MouseX = game.input.MouseX;
    in.MouseY = game.input.MouseY;
    in.KeyStates = game.input.KeyStates;
    in.NoticeOpen = game.notice.NoticeOpen;
    in.TextFieldFocused = game.menu.FocusedField != 0;
    in.Options = RuleOptionsOf(game.options);
    return in;
}

void BuildBattlePictures(Game& game) {
    BuildMapSurface(game.view, game.sim.map, game.resources);
    BuildMinimapPicture(game.sim.map, game.view.Minimap);
}

void ApplyBattleOutput(Game& game, const BattleEvents& events) {
    ApplySurfaceOps(game.view, game.sim.map, game.resources, events);
    for (const std::string& sound : events.sounds) game.platform.PlaySound(game.PathOf(sound));
}

void ApplyBattleEvents(Game& game, const BattleEvents& events) {
    ApplyBattleOutput(game, events);
    for (int key : events.releasedKeys) game.input.KeyStates[size_t(key) % 256] = false;
    if (events.notice) {
        const NoticeRequest& n = *events.notice;
        const std::optional<int32_t> next = n.hasNextState ? std::optional(n.nextState) : std::nullopt;
        OpenNotice(game.notice, Notice{n.title, n.lines, true, next});
    }
    if (events.nextScreen >= 0) game.ScreenState = events.nextScreen;
}

}  // namespace ironfield
