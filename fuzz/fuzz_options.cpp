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
    // Written as a save writes it (without the save's syncing, which only slows the run).
    const std::string text = OptionsText(read);
    Options again;
    ReadOptionsText(again, log, text);
    FUZZ_CHECK(OptionsText(again) == text);
    return 0;
}
