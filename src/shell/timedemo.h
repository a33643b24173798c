#pragma once
// The timedemo: a recording played back with drawing, as fast as the machine goes,
// to compare machines and builds.
#include <cstdio>
#include <vector>

#include "replay/recording.h"

namespace ironfield {

struct Game;

struct TimedemoRun {
    BattleEnding ending;
    std::vector<double> frameMs;  // each frame's step, drawing and presentation
    double totalMs = 0;
};

// The textures, overlays and sprites, all at once.
void LoadBattlePictures(Game& game);

// Plays every frame with drawing, timing each, and with `present` shows each in the
// window (headless there is none to show it in); the window closed stops it early.
TimedemoRun PlayTimedemo(Game& game, const Recording& recording, bool present);

// Loads the pictures, plays every frame with drawing (and presents it, in a window)
// and prints the ending line and the frame times to `out`. Returns the exit status:
// 0 when the replayed battle ends as recorded, 1 otherwise (the reason on stderr).
int RunTimedemo(Game& game, const Recording& recording, bool present, std::FILE* out);

}  // namespace ironfield
