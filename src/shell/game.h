#pragma once
// All state of a running game: one plain struct per subsystem. Tests build a
// fresh Game on a headless platform; nothing lives in statics.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "battle/battle_sim.h"
#include "editor/editor_state.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "render/text.h"
#include "replay/recording.h"
#include "shell/battle_recording.h"
#include "shell/menu_control.h"
#include "shell/notice.h"
#include "shell/options.h"
#include "shell/pause.h"
#include "tanks/tank.h"
#include "view/map_view.h"
#include "view/map_previews.h"
#include "view/resources.h"

namespace ironfield {

enum Screen : int32_t {
    ScreenLoading = 0,
    ScreenMainMenu = 1,
    ScreenMapSelection = 2,
    ScreenTankSelection = 3,
    ScreenEditor = 4,
    ScreenNetwork = 5,
    ScreenBattle = 9,
    ScreenResults = 10,
    ScreenOptions = 11,
    ScreenAuthors = 12,
    ScreenExit = 13,
};

// Frame and tick pacing; times are milliseconds of the platform clock.
struct Pacing {
    float FrameSync = 20;
    float TickSync = 20;
    int32_t LastFrameTime = 0;
    int32_t LastTickTime = 0;
    bool TickDue = false;
    int32_t FrameRate = 0;
    int32_t TickRate = 0;
    int16_t FrameCount = 1;
    int32_t FrameRateSum = 0;
    int16_t AverageFrameRate = 0;  // the frame-rate readout's figure
    int32_t UpdateSteps = 0;
    int32_t WorldTicks = 0;
};

struct Input {
    std::array<bool, 256> KeyStates{};
    bool ShiftDown = false;
    int32_t MouseX = 0, MouseY = 0;
    int16_t MouseButton = 0;
};

// The surfaces of the window and the pictures of the menus.
struct Display {
    float BufferWidth = 1440;
    float BufferHeight = 900;
    Surface BackBuffer{1440, 900};
    Surface Shown{1440, 900};  // what the window shows; frames are blended into it
    float ScaleX = 1, ScaleY = 1;
    uint8_t PresentAlpha = 255;
    std::vector<Surface> Backgrounds;
    int BackgroundIndex = 0;
    bool FirstMainMenu = true;
    int32_t LoadingBarSteps = 0;  // the update count as the loading frame found it, which its bar shows
    std::array<Surface, 2> Logo, Logo_mask;
};

// How far the battle screen has played a recording back: the next frame, and the
// recording's clock, moved on by the game clock, which stands still while paused.
struct ReplayPlayback {
    size_t next = 0;
    uint32_t clock = 0;
    uint32_t last = 0;  // the game clock when the clock last moved on
};

struct SoundPaths {
    std::string Tick = "sounds/click_tick.wav";
    std::string Tock = "sounds/click_tock.wav";
    std::string Fire = "sounds/weapon_fire.wav";
};

struct Game {
    explicit Game(Platform& p) : platform(p) { text.platform = &p; }

    Platform& platform;
    std::filesystem::path dir;  // the game folder: images/, sounds/, maps/, options.set, log.txt
    Log log;
    Options options;
    Pacing pacing;
    Input input;
    Display display;
    TextCache text;
    SoundPaths sounds;
    Resources resources;
    BattleSim sim;       // the map, the battle and the one random generator
    MapView view;        // the map drawn once, for the battle and the editor
    MapList maps;        // the maps the menus offer, with their previews
    TankState catalogue;  // the tank types as the tank screen shows them
    EditorState editor;   // the brush, the undo history and the help of the map editor
    BattleRecorder recorder;  // the battle being recorded
    std::optional<Recording> replay;  // a recording the battle screen plays back instead of the player
    ReplayPlayback playback;
    Menu menu;
    NoticePanel notice;
    PauseState pause;
    int32_t ScreenState = ScreenLoading;

    std::string PathOf(const std::string& relative) const { return (dir / relative).string(); }
};

}  // namespace ironfield
