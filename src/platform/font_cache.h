#pragma once
// Fonts by family name, resolved through fontconfig and opened with SDL_ttf;
// shared by the window and the headless platform so that both render real text.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/platform.h"
#include "platform/surface.h"

namespace ironfield {

struct FontFace {
    std::string file;       // the font file to open
    bool boldFace = false;  // the file is a bold face; otherwise bold is synthesised
};

// The face of exactly this family (no substitute), bold or regular; false when the
// family is not installed.
bool MatchInstalledFamily(const std::string& family, bool bold, FontFace& face);

// The face of one of the game's font names: "Courier New" is Liberation Mono, its
// metric-compatible stand-in; "Fixedsys", "Console" and any other name are DejaVu
// Sans Mono, a monospace face with Cyrillic. False when that family is missing.
bool ResolveFontFace(const std::string& name, bool bold, FontFace& face);

// Whether every family the game's fonts need is installed; otherwise which one is
// missing and the package that brings it. The game does not start without them.
bool CheckGameFonts(std::string& error);

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Antialiased coverage of the text; (0, 0) is the top-left of its line box.
    // Empty text gives an empty mask. False when no font could be opened.
    bool Render(const FontRequest& font, std::string_view utf8, AlphaMask& out);

private:
    TTF_Font* Open(const FontRequest& font);

    bool ready_ = false;
    // Fonts opened so far by (name, points, bold); null marks one that failed to open.
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
};

}  // namespace ironfield
