#include "platform/font_cache.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace ironfield {

namespace {

// Sizes outside this range are refused rather than handed to the rasteriser.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 1000;

struct PatternFreer {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFreer>;

// Each font name the game uses, and the family the project installs for it, so the
// game looks and measures the same on every machine whatever else is installed.
struct GameFont {
    const char* name;
    const char* family;
    const char* package;  // the Debian package that brings the family
};
constexpr GameFont kGameFonts[] = {
    {"Courier New", "Liberation Mono", "fonts-liberation"},
    {"Fixedsys", "DejaVu Sans Mono", "fonts-dejavu-core"},
    {"Console", "DejaVu Sans Mono", "fonts-dejavu-core"},
};
// Names the game does not use get the console face.
constexpr const GameFont& kOtherNames = kGameFonts[1];

const GameFont& GameFontOf(const std::string& name) {
    for (const GameFont& font : kGameFonts)
        if (name == font.name) return font;
    return kOtherNames;
}

bool HasFamily(FcPattern* match, const char* family) {
    FcChar8* found = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i)
        if (found && std::strcmp(reinterpret_cast<const char*>(found), family) == 0) return true;
    return false;
}

// The console faces are raster fonts whose characters are two thirds of the point
// size wide: button captions are centred for that width, and texts placed near the
// screen's edge (the version number) fit it. Their stand-in is reopened at the
// density that gives it that width.
TTF_Font* ScaledToRasterWidth(TTF_Font* font, const std::string& file, int points) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, '0', nullptr, nullptr, nullptr, nullptr, &advance) != 0 || advance <= 0) return font;
    const double dpi = 96.0 * (points * 2.0 / 3.0) / advance;
    TTF_Font* scaled = TTF_OpenFontDPI(file.c_str(), points, unsigned(dpi + 0.5), unsigned(dpi + 0.5));
    if (!scaled) return font;
    TTF_CloseFont(font);
    return scaled;
}

}  // namespace

bool MatchInstalledFamily(const std::string& family, bool bold, FontFace& face) {
    if (!FcInit()) return false;
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    // fontconfig always offers its closest face; only the family itself is taken.
    if (!match || result != FcResultMatch || !HasFamily(match.get(), family.c_str())) return false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    face.file = reinterpret_cast<const char*>(file);
    face.boldFace = weight >= FC_WEIGHT_BOLD;
    return true;
}

bool ResolveFontFace(const std::string& name, bool bold, FontFace& face) {
    return MatchInstalledFamily(GameFontOf(name).family, bold, face);
}

bool CheckGameFonts(std::string& error) {
    FontFace face;
    for (const GameFont& font : kGameFonts) {
        if (ResolveFontFace(font.name, false, face) && ResolveFontFace(font.name, true, face)) continue;
        error = std::string("the font family \"") + font.family + "\" that stands for \"" + font.name +
                "\" is not installed (Debian package " + font.package + ")";
        return false;
    }
    return true;
}

FontCache::FontCache() {
    // TTF_Init counts its users, so each cache may start and stop it; it needs no video.
    ready_ = TTF_Init() == 0;
    if (!ready_) std::fprintf(stderr, "Ironfield: fonts unavailable: %s\n", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::Open(const FontRequest& font) {
    auto key = std::make_tuple(font.name, font.points, font.bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = nullptr;
    FontFace face;
    if (ResolveFontFace(font.name, font.bold, face)) {
        opened = TTF_OpenFontDPI(face.file.c_str(), font.points, 96, 96);
        if (opened && (font.name == "Fixedsys" || font.name == "Console")) {
            opened = ScaledToRasterWidth(opened, face.file, font.points);
        }
        if (opened && font.bold && !face.boldFace) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
        if (!opened) std::fprintf(stderr, "Ironfield: cannot open font %s: %s\n", face.file.c_str(), TTF_GetError());
    }
    fonts_.emplace(std::move(key), opened);
    return opened;
}

bool FontCache::Render(const FontRequest& font, std::string_view utf8, AlphaMask& out) {
    if (!ready_ || font.points < kMinPoints || font.points > kMaxPoints) return false;
    TTF_Font* ttf = Open(font);
    if (!ttf) return false;
    out.width = out.height = 0;
    out.alpha.clear();
    // SDL_ttf reads up to the first NUL, so the text is cut there like any C string.
    std::string text(utf8.substr(0, utf8.find('\0')));
    if (text.empty()) return true;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
    if (!rendered) return false;
    SDL_LockSurface(rendered);
    const SDL_PixelFormat* format = rendered->format;
    out.width = rendered->w;
    out.height = rendered->h;
    out.alpha.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rendered->pixels) +
                                                            size_t(y) * size_t(rendered->pitch));
        for (int x = 0; x < out.width; ++x)
            out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = uint8_t((row[x] & format->Amask) >> format->Ashift);
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    return true;
}

}  // namespace ironfield
