#pragma once
// What a replay from the command line prints: one line with the replayed battle's
// ending, and whether it matches the recorded one.
#include <string>

#include "replay/recording.h"

namespace ironfield {

struct BattleSim;

// "хеш=… кадров=… тиков=… победитель=…", the winner by team name or "нет".
std::string EndingLine(const BattleEnding& ending, const BattleSim& sim);

// Empty when the replayed battle ended as the recorded one did (hash, frames, ticks and
// winner); otherwise why not.
std::string EndingMismatch(const BattleEnding& recorded, const BattleEnding& replayed);

// A recording played without drawing, as `--headless --replay` plays it: its ending
// line, and the mismatch (empty when it ended as recorded).
struct ReplayCheck {
    std::string line;
    std::string mismatch;
};
ReplayCheck CheckRecording(const Recording& recording);

}  // namespace ironfield
