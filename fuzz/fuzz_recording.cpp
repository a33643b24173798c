// Recordings (replays/*.irr) on the whole path of `--headless --replay`: the file read,
// then the battle it describes played and its ending compared.
#include "fuzz_support.h"
#include "replay/recording_file.h"
#include "replay/replay_report.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = FuzzFolder() / "replays" / "fuzz.irr";
    WriteFuzzFile(file, data, size);
    Recording recording;
    std::string problem;
    if (!ReadRecordingFile(file, recording, problem)) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    const ReplayCheck check = CheckRecording(recording);
    FUZZ_CHECK(!check.line.empty());
    return 0;
}
