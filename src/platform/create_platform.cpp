/*
 * Builds the platform the options ask for. Any script is loaded first, then the game's font
 * families are checked, and only then is a headless platform made or the SDL window opened; the
 * script is handed to whichever one is made. On any failure the function returns null, with
 * `error` set by the step that failed.
 */
#include "platform/font_cache.h"
#include "platform/headless_platform.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/sdl_platform.h"

namespace ironfield {

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options, std::string& error) {
    // The script is read first: a broken script should not flash a window.
    std::unique_ptr<ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        script = ScriptRunner::Load(options.scriptPath, error);
        if (!script) return nullptr;
    }
    if (!CheckGameFonts(error)) return nullptr;
    if (options.headless) {
        auto platform = std::make_unique<HeadlessPlatform>();
        if (script) platform->AttachScript(std::move(script));
        return platform;
    }
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(error);
    if (!platform) return nullptr;
    if (script) platform->AttachScript(std::move(script));
    return platform;
}

}  // namespace ironfield
