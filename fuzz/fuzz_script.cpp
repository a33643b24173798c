// Script files (--script): parsed, and their events taken up to the first wait.
#include "fuzz_support.h"
#include "platform/script.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::unique_ptr<ScriptRunner> script = ScriptRunner::Parse(text, "fuzz", error);
    if (!script) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    PlatformEvent event;
    for (int i = 0; i < 100000 && script->NextEvent(event); ++i) {
    }
    int x = 0, y = 0;
    script->CursorInWindow(PictureRect{0, 0, 1440, 900}, x, y);
    return 0;
}
