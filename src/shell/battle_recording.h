#pragma once
// Every battle started from the menu is recorded to replays/last.irr in the game
// folder; the recording before it is kept as replays/previous.irr.
#include "battle/battle_setup.h"
#include "battle/frame_input.h"
#include "replay/frame_codec.h"
#include "replay/recording.h"

namespace ironfield {

struct Game;

struct BattleRecorder {
    bool active = false;
    BattleSetup setup;
    FrameEncoder frames;
};

// Places the tanks of the battle chosen in the menus from a fresh seed, and starts
// recording it when it starts (a replay is not recorded again). Returns whether the
// battle started.
bool StartRecordedBattle(Game& game, const BattleChoice& choice, BattleEvents& events);

// The frame's input as the rules are about to read it.
void RecordBattleFrame(Game& game, const FrameInput& frame);

// Once the battle screen is left (results, Escape, the window closed): the battle's
// final state closes the recording and the file is written. A failure is logged and
// the game goes on.
void FinishBattleRecording(Game& game);

}  // namespace ironfield
