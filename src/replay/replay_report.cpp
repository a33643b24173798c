/*
 * Replays a recording without drawing and compares how it ended with the recorded ending.
 * CheckRecording runs ReplayBattle with a default Log. EndingLine then formats the replayed
 * ending, and EndingMismatch compares it with the recorded one field by field.
 */
#include "replay/replay_report.h"

#include "battle/battle_hash.h"
#include "battle/battle_sim.h"
#include "replay/replay_run.h"

namespace ironfield {

std::string EndingLine(const BattleEnding& ending, const BattleSim& sim) {
    // A winner is shown by team name only when its index is 1 or more and names an existing team.
    // 0, or an index out of range, prints the no-winner word instead.
    const bool named = ending.winner >= 1 && size_t(ending.winner) < sim.battle.Teams.size();
    return "хеш=" + HashText(ending.hash) + " кадров=" + std::to_string(ending.frames) +
           " тиков=" + std::to_string(ending.ticks) +
           " победитель=" + (named ? sim.battle.Teams[size_t(ending.winner)].Name : std::string("нет"));
}

std::string EndingMismatch(const BattleEnding& recorded, const BattleEnding& replayed) {
    // When the hashes match but frames, ticks or winner differ, the battle state agreed while the
    // stored ending did not, so the recording is reported as damaged. When the hashes differ, the
    // replay went another way than the battle did.
    if (recorded.hash == replayed.hash) {
        if (recorded.frames == replayed.frames && recorded.ticks == replayed.ticks && recorded.winner == replayed.winner)
            return "";
        return "запись боя повреждена: записан конец боя (кадров " + std::to_string(recorded.frames) + ", тиков " +
               std::to_string(recorded.ticks) + ", победитель " + std::to_string(recorded.winner) +
               "), а повтор кончился так же, но кадров " + std::to_string(replayed.frames) + ", тиков " +
               std::to_string(replayed.ticks) + ", победитель " + std::to_string(replayed.winner);
    }
    return "бой при повторе пошел не так, как был сыгран: хеш " + HashText(replayed.hash) + ", а записан " +
           HashText(recorded.hash) + " (тиков " + std::to_string(replayed.ticks) + ", записано " +
           std::to_string(recorded.ticks) + ")";
}

ReplayCheck CheckRecording(const Recording& recording) {
    BattleSim sim;
    const Log nowhere;
    // ending is the replayed ending; the printed line is built from it, not from the recorded one.
    const BattleEnding ending = ReplayBattle(sim, recording, nowhere);
    return ReplayCheck{EndingLine(ending, sim), EndingMismatch(recording.ending, ending)};
}

}  // namespace ironfield
