/*
 * Builds every generated asset in memory, then writes each piece to files under a root folder:
 * MakeAssets fills an AssetSet with pictures, sounds and sample maps, and WriteAssets saves them.
 * Call MakeAssets first and pass its result to WriteAssets. Textures are named by their position
 * in KindKeys, so that list must come back in the same order in both calls. Masked pictures are
 * saved as pairs of BMPs, and sounds as WAV at kSampleRate. Maps go through ShippedFiles, and its
 * Save comes after all of its writes.
 */
#include "asset_set.h"

#include <string>

#include "backdrop.h"
#include "effects.h"
#include "files.h"
#include "logo.h"
#include "sample_routes.h"
#include "shipped_files.h"
#include "textures.h"

namespace ironfield::assets {

AssetSet MakeAssets() {
    AssetSet set;
    set.logo = MakeLogo();
    set.textLogo = MakeTextLogo();
    set.backdrop = MakeBackdrop();
    for (const std::string& key : KindKeys()) set.textures.push_back(MakeTexture(key));
    // Stages 1 to 5 land at indices 0 to 4, and WriteAssets names index i crash_(i + 1).
    for (int stage = 1; stage <= 5; ++stage) set.overlays.push_back(MakeDamageOverlay(stage));
    for (int f = 0; f < kExplosionFrames; ++f) set.explosion.push_back(MakeExplosionFrame(f));
    for (int f = 0; f < kDustFrames; ++f) set.dust.push_back(MakeDustFrame(f));
    set.pressClick = MakePressClick();
    set.hoverClick = MakeHoverClick();
    set.cannonShot = MakeCannonShot();
    set.maps = MakeSampleMaps();
    return set;
}

namespace {

// Each masked picture becomes stem.bmp plus stem_mask.bmp in the same folder.
void SaveMasked(const MaskedPicture& pic, const std::filesystem::path& folder, const std::string& stem) {
    SaveBmp(pic.image, folder / (stem + ".bmp"));
    SaveBmp(pic.mask, folder / (stem + "_mask.bmp"));
}

void SaveSprite(const std::vector<MaskedPicture>& frames, const std::filesystem::path& folder) {
    // Frames are named by index from 0, such as 0.bmp with 0_mask.bmp.
    for (size_t f = 0; f < frames.size(); ++f) SaveMasked(frames[f], folder, std::to_string(f));
}

}  // namespace

void WriteAssets(const AssetSet& set, const std::filesystem::path& root) {
    const auto images = root / "images";
    SaveMasked(set.logo, images, "Ironfield_Logo");
    SaveMasked(set.textLogo, images, "Ironfield_Logo_text");
    SaveJpg(set.backdrop, images / "Ironfield_bg_1.jpg", 90);
    for (size_t i = 0; i < set.textures.size(); ++i)
        SaveBmp(set.textures[i], images / "textures_16bit" / (KindKeys()[i] + ".bmp"));
    for (size_t i = 0; i < set.overlays.size(); ++i)
        SaveBmp(set.overlays[i], images / "overlays" / ("crash_" + std::to_string(i + 1) + ".bmp"));
    SaveSprite(set.explosion, images / "sprites" / "explosion_1");
    // Dust frames go in crash_1 and explosion frames in explosion_1, the sprite keys the
    // projectile tests expect for a tank hit and a destroyed barrel.
    SaveSprite(set.dust, images / "sprites" / "crash_1");
    const auto sounds = root / "sounds";
    SaveBytes(EncodeWav(set.pressClick, kSampleRate), sounds / "click_tick.wav");
    SaveBytes(EncodeWav(set.hoverClick, kSampleRate), sounds / "click_tock.wav");
    SaveBytes(EncodeWav(set.cannonShot, kSampleRate), sounds / "weapon_fire.wav");
    std::filesystem::create_directories(root / "maps");
    ShippedFiles shipped(root / "maps");
    for (const SampleMap& map : set.maps) {
        // Each map gives a .wrp of its cells and a .wpb of its route point bytes.
        shipped.Write(map.name + ".wrp", map.cells);
        shipped.Write(map.name + ".wpb", RoutePointBytes(map));
    }
    shipped.Save();
    WriteFirstOptions(root / "options.set");
}

}  // namespace ironfield::assets
