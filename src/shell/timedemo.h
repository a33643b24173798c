#pragma once
// The timedemo: a recording played back with drawing, as fast as the machine goes,
// to compare machines and builds.
#include <cstdio>

namespace ironfield {

struct Game;
struct Recording;

// Loads the pictures, plays every frame with drawing (and presents it, in a window)
// and prints the ending line and the frame times to `out`. Returns the exit status:
// 0 when the replayed battle ends as recorded, 1 otherwise (the reason on stderr).
int RunTimedemo(Game& game, const Recording& recording, std::FILE* out);

}  // namespace ironfield
