#pragma once
// Checking a recording without a window or drawing: the battle is replayed as fast
// as it goes, its ending line printed, and the verdict given as an exit status.
// `ironfield --headless --replay` and `ironfield-check` give the same report.
#include <cstdio>

#include "replay/recording.h"

namespace ironfield {

// Prints the ending line to `out`; 0 when the replayed battle ended as it was
// played, else 1 with the reason on `err` after "<program>: ".
int CheckRecording(const Recording& recording, const char* program, std::FILE* out, std::FILE* err);

}  // namespace ironfield
