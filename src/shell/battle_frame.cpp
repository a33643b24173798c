/*
 * Connects the game shell and the battle rules in both directions. GatherFrameInput copies the
 * shell's clock, pacing, mouse, keys, notice and focus state into a FrameInput for the battle
 * step. ApplyBattleEvents then applies the step's BattleEvents: it paints map changes, plays shot
 * sounds, lets go of used keys, opens notices for set-up problems and changes the screen.
 * FollowBattleEnd runs last, so the screen changes only after everything else has been applied.
 */
#include "shell/battle_frame.h"

#include "shell/game.h"
#include "shell/notice_panel.h"
#include "shell/pause.h"
#include "view/map_view.h"
#include "view/minimap.h"
#include "view/surface_ops.h"

namespace ironfield {

// Copies the same eight flags, one by one, that the recording file stores.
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

// Every field the rules read is filled in here, so this is all that a recording keeps of each
// frame.
FrameInput GatherFrameInput(const Game& game) {
    FrameInput in;
    in.Clock = GameClock(game);
    in.TickDue = game.pacing.TickDue;
    in.TickRate = game.pacing.TickRate;
    in.MouseX = game.input.MouseX;
    in.MouseY = game.input.MouseY;
    in.KeyStates = game.input.KeyStates;
    in.NoticeOpen = game.notice.NoticeOpen;
    // Any nonzero focus index counts as focused; 0 is the no-focus value that ClearControls sets.
    in.TextFieldFocused = game.menu.FocusedField != 0;
    in.Options = RuleOptionsOf(game.options);
    return in;
}

void BuildBattlePictures(Game& game) {
    BuildMapSurface(game.view, game.sim.map, game.resources);
    BuildMinimapPicture(game.sim.map, game.view.Minimap);
}

namespace {

const char* const kSeeLog = "Смотрите содержимое файла log.txt в папке игры.";
const char* const kSpawnTitle = "Ошибка тестирования карты";

// The notice of a set-up problem. A map that cannot be fought on returns to the map
// selection once it is dismissed; route points that could not be loaded leave the
// player in the battle.
Notice NoticeOf(const SetupProblem& problem) {
    using Kind = SetupProblem::Kind;
    switch (problem.kind) {
        case Kind::MapNotLoaded:
            return {"Ошибка загрузки карты", {"Карта [" + problem.map + "] не загружена.", kSeeLog}, true,
                    ScreenMapSelection};
        case Kind::RoutePointsNotLoaded:
            return {"Ошибка загрузки точек ботов", {"Точки ботов карты [" + problem.map + "] не загружены.", kSeeLog},
                    true};
        case Kind::NoPlayerFlag:
            return {kSpawnTitle,
                    {"Не указан спаун игрока.", "Установите хотя бы один зеленый флажок точки спауна в редакторе."},
                    true,
                    ScreenMapSelection};
        case Kind::FlagsTaken:
            return {kSpawnTitle, {"Все точки спауна были заняты.", "Добавьие точки спауна в редакторе."}, true,
                    ScreenMapSelection};
    }
    // Reached only if kind holds a value outside the four cases; an empty Notice is returned then.
    return {};
}

}  // namespace

void ApplyBattleOutput(Game& game, const BattleEvents& events) {
    ApplySurfaceOps(game.view, game.sim.map, game.resources, events);
    // One report a shot, in the order fired, with the options the rules ran with.
    if (!game.sim.options.Use_Sound) return;
    // Plays the Fire sound once for each shot; nothing else about the shot is used.
    for (size_t shot = 0; shot < events.shots.size(); ++shot) game.platform.PlaySound(game.PathOf(game.sounds.Fire));
}

void FollowBattleEnd(Game& game, const BattleEvents& events) {
    if (events.resultsDue) game.ScreenState = ScreenResults;
    // If both flags are set, the main menu wins because it is assigned last.
    if (events.battleLeft) game.ScreenState = ScreenMainMenu;
}

void ApplyBattleEvents(Game& game, const BattleEvents& events) {
    ApplyBattleOutput(game, events);
    // The % 256 maps any key number into 0–255; for example, key 257 clears entry 1.
    for (int key : events.keysUsed) game.input.KeyStates[size_t(key) % 256] = false;
    // Each problem opens its own notice, in order.
    for (const SetupProblem& problem : events.setup) OpenNotice(game.notice, NoticeOf(problem));
    FollowBattleEnd(game, events);
}

}  // namespace ironfield
