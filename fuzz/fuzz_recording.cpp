// Recordings (replays/*.irr) on the whole path of `--headless --replay`: the file read,
// then the battle it describes played and its ending compared.
//
// An input that begins with the file's magic number is taken as a whole file. Any other
// input is taken as a recording's body and packed into a file first: changes to a whole
// file rarely get past its packing and checksum, and a damaged body under a valid
// checksum is what must still never reach the battle with a value it cannot play.
#include <string_view>

#include "fuzz_support.h"
#include "replay/recording_file.h"
#include "replay/replay_report.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string packed;
    if (!bytes.starts_with("IRONFREC")) {
        packed = PackRecordingBody(bytes);
        bytes = packed;
    }
    const std::filesystem::path file = FuzzFolder() / "replays" / "fuzz.irr";
    WriteFuzzFile(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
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
