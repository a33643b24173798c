#include "replay/replay_check.h"

#include <string>

#include "base/log.h"
#include "battle/battle_sim.h"
#include "replay/replay_report.h"
#include "replay/replay_run.h"

namespace ironfield {

int CheckRecording(const Recording& recording, const char* program, std::FILE* out, std::FILE* err) {
    BattleSim sim;
    const Log nowhere;
    const BattleEnding ending = ReplayBattle(sim, recording, nowhere);
    std::fprintf(out, "%s\n", EndingLine(ending, sim).c_str());
    const std::string mismatch = EndingMismatch(recording.ending, ending);
    if (mismatch.empty()) return 0;
    std::fprintf(err, "%s: %s\n", program, mismatch.c_str());
    return 1;
}

}  // namespace ironfield
