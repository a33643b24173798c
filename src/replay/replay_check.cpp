/*
 * Runs the headless check and turns its result into printed lines and an exit status.
 */
#include "replay/replay_check.h"

#include "replay/replay_report.h"

namespace ironfield {

// The ending line always goes to out. Only a mismatch goes to err, prefixed with program, and it
// turns the status into 1.
int CheckRecording(const Recording& recording, const char* program, std::FILE* out, std::FILE* err) {
    const ReplayCheck check = CheckRecording(recording);
    std::fprintf(out, "%s\n", check.line.c_str());
    if (check.mismatch.empty()) return 0;
    std::fprintf(err, "%s: %s\n", program, check.mismatch.c_str());
    return 1;
}

}  // namespace ironfield
