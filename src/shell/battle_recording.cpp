/*
 * Carries game.recorder through a battle. StartRecordedBattle resets and arms it,
 * RecordBattleFrame encodes each frame while it is active, and FinishBattleRecording encodes the
 * file, saves it once and resets the recorder. A replay is not recorded because active stays false
 * while game.replay holds a value.
 */
#include "shell/battle_recording.h"

#include "base/log.h"
#include "replay/recorded_battle.h"
#include "replay/recording_file.h"
#include "replay/replay_run.h"
#include "shell/game.h"

namespace ironfield {

bool StartRecordedBattle(Game& game, const BattleChoice& choice, BattleEvents& events) {
    BattleSim& sim = game.sim;
    const uint32_t seed = DrawBattleSeed(sim.random);
    // The setup is taken before StartSeededBattle changes the sim, so it holds the state the
    // battle started from.
    BattleSetup setup = SetupOf(sim, choice, seed);
    // Reset before the start, so a start that fails leaves no earlier recording active.
    game.recorder = BattleRecorder{};
    if (!StartSeededBattle(sim, choice, seed, events)) return false;
    game.recorder.active = !game.replay.has_value();
    // This base must equal the one ReadBody later gives DecodeFrames.
    game.recorder.frames = FrameEncoder(FirstFrameBase(setup.startClock, setup.options));
    game.recorder.setup = std::move(setup);
    return true;
}

void RecordBattleFrame(Game& game, const FrameInput& frame) {
    if (game.recorder.active) game.recorder.frames.Add(frame);
}

void FinishBattleRecording(Game& game) {
    BattleRecorder& recorder = game.recorder;
    if (!recorder.active) return;
    // Cleared before encoding, so a second call returns at once.
    recorder.active = false;
    const std::string bytes =
        EncodeRecording(recorder.setup, recorder.frames, EndingOf(game.sim, recorder.frames.Count()));
    // This preset reason is what gets logged when encoding returns empty bytes; SaveLastRecording
    // replaces it otherwise.
    Error error{0, "не удалось сжать запись"};
    if (bytes.empty() || !SaveLastRecording(game.dir / "replays", bytes, error))
        WriteLog(game.log, "Ошибка записи боя #" + std::to_string(error.number) + ": " + error.description,
                 LogException);
    // The recorder is reset whether saving succeeded or failed.
    recorder = BattleRecorder{};
}

}  // namespace ironfield
