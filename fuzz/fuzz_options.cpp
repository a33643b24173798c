// The options file (options.set): read, written and read again to the same options.
#include "base/log.h"
#include "fuzz_support.h"
#include "shell/options.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = FuzzFolder() / "options.set";
    WriteFuzzFile(file, data, size);
    const Log log;
    Options read;
    LoadOptions(read, log, file.string());
    SaveOptions(read, log, file.string());
    Options again;
    LoadOptions(again, log, file.string());
    // A name holding a line break cannot be written on one line; the flags always can.
    if (read.PlayerName.find('\n') == std::string::npos && read.PlayerName.find('\r') == std::string::npos)
        FUZZ_CHECK(again.PlayerName == read.PlayerName);
    FUZZ_CHECK(again.DebugMode == read.DebugMode && again.Arcade == read.Arcade && again.ShowFPS == read.ShowFPS &&
               again.Use_Sound == read.Use_Sound && again.DrawTrack == read.DrawTrack);
    return 0;
}
