#pragma once
#include <string>
#include <string_view>

namespace ironfield {

struct Log;

// The player's settings, named as their keys in options.set.
struct Options {
    std::string PlayerName;
    bool Use_SmoothGraphics = true;
    bool Use_Sound = true;
    bool AutoScrollOnMove = false;
    bool Control_AutoBreak = false;
    bool Arcade = false;
    bool DebugMode = true;
    bool BackwardReverse = false;
    bool TowerToCursor = false;
    bool DrawTrack = false;
    bool ShowFPS = false;
};

// Splits at the first separator; fails when it is missing or the first character.
bool SplitKeyValue(std::string_view line, std::string_view separator, std::string& key, std::string& value);
// Sets the option of that key; unknown keys are ignored, unreadable booleans logged and ignored.
void ApplyOption(Options& options, const Log& log, std::string_view key, std::string_view value);
void LoadOptions(Options& options, const Log& log, const std::string& path);
// The lines of an options file (a UTF-8 mark at its start is skipped); what they do not
// set stays as it was.
void ReadOptionsText(Options& options, const Log& log, std::string_view content);
void SaveOptions(const Options& options, const Log& log, const std::string& path);
// What SaveOptions writes: one key=value line per option.
std::string OptionsText(const Options& options);

}  // namespace ironfield
