#include "replay/replay_report.h"

#include "battle/battle_hash.h"
#include "battle/battle_sim.h"

namespace ironfield {

std::string EndingLine(const BattleEnding& ending, const BattleSim& sim) {
    const bool named = ending.winner >= 1 && size_t(ending.winner) < sim.battle.Teams.size();
    return "хеш=" + HashText(ending.hash) + " кадров=" + std::to_string(ending.frames) +
           " тиков=" + std::to_string(ending.ticks) +
           " победитель=" + (named ? sim.battle.Teams[size_t(ending.winner)].Name : std::string("нет"));
}

std::string EndingMismatch(const BattleEnding& recorded, const BattleEnding& replayed) {
    if (recorded.hash == replayed.hash) return "";
    return "бой при повторе пошел не так, как был сыгран: хеш " + HashText(replayed.hash) + ", а записан " +
           HashText(recorded.hash) + " (тиков " + std::to_string(replayed.ticks) + ", записано " +
           std::to_string(recorded.ticks) + ")";
}

}  // namespace ironfield
