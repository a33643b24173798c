/*
 * Checks the picture assets through the fixture's Load, which fails a test for any file the
 * platform cannot read. The tests cover exact sizes, masks that are pure black and white and match
 * their images, an explosion that grows and then thins out, damage overlays that get darker at
 * each stage, textures that all differ, ground textures that tile without seams, and a backdrop
 * dark enough for menu text. KindKeys and MaskedPictures are the shared file lists.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "assets_fixture.h"

namespace ironfield {
namespace {

// The 25 texture names. The vector is static, so every call returns the same object, and its order
// is used for the names in failure messages.
const std::vector<std::string>& KindKeys() {
    static const std::vector<std::string> keys = {
        "wall_1", "brick_1", "wood_1", "grass_1", "dirt_1", "crash_1", "water_1", "road_1", "bush_1",
        "stop_1", "agro_1", "spawn_green_1", "spawn_red_1", "bags_1", "barrels_1", "base_1",
        "dirt_grass_1", "dirt_grass_2", "dirt_grass_3", "dirt_grass_4", "dirt_grass_5",
        "water_dirt_1", "water_dirt_2", "water_dirt_3", "water_dirt_4"};
    return keys;
}

// Every masked picture of the game, without the ".bmp" ending.
std::vector<std::string> MaskedPictures() {
    // Two logos, fifteen explosion frames and five crash frames make 22 stems, each with an image
    // and a _mask file.
    std::vector<std::string> out = {"images/Ironfield_Logo", "images/Ironfield_Logo_text"};
    for (int f = 0; f < 15; ++f) out.push_back("images/sprites/explosion_1/" + std::to_string(f));
    for (int f = 0; f < 5; ++f) out.push_back("images/sprites/crash_1/" + std::to_string(f));
    return out;
}

// Averages the three low bytes of every pixel taken as 0xRRGGBB; a grey pixel 0x808080 scores 128.
double MeanBrightness(const Surface& s) {
    double sum = 0;
    for (uint32_t p : s.pixels) sum += double((p >> 16) & 255) + double((p >> 8) & 255) + double(p & 255);
    return sum / (3.0 * double(s.pixels.size()));
}

// Sums the absolute differences of the three low bytes and ignores the top byte. 0x000000 against
// 0x0A0B0C gives 10 + 11 + 12 = 33.
int ChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift <= 16; shift += 8) gap += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    return gap;
}

using AssetsPictures = AssetsTest;

TEST_F(AssetsPictures, EveryPictureExistsAtItsSize) {
    struct Expect {
        std::string path;
        int width, height;
    };
    // The backdrop is 1440 by 900, and every kind texture and damage overlay is 25 by 25.
    std::vector<Expect> table = {{"images/Ironfield_bg_1.jpg", 1440, 900}};
    for (const std::string& key : KindKeys()) table.push_back({"images/textures_16bit/" + key + ".bmp", 25, 25});
    for (int stage = 1; stage <= 5; ++stage) table.push_back({"images/overlays/crash_" + std::to_string(stage) + ".bmp", 25, 25});
    for (const std::string& stem : MaskedPictures()) {
        // Masked sprites default to 64 by 64; only the two logos have other sizes.
        int width = 64, height = 64;
        if (stem == "images/Ironfield_Logo") width = 510, height = 240;
        if (stem == "images/Ironfield_Logo_text") width = 510, height = 100;
        table.push_back({stem + ".bmp", width, height});
        table.push_back({stem + "_mask.bmp", width, height});
    }
    for (const Expect& e : table) {
        Surface s = Load(e.path);
        EXPECT_EQ(s.width, e.width) << e.path;
        EXPECT_EQ(s.height, e.height) << e.path;
    }
}

TEST_F(AssetsPictures, MasksAreBlackAndWhiteAndAgreeWithTheirImages) {
    for (const std::string& stem : MaskedPictures()) {
        Surface image = Load(stem + ".bmp");
        Surface mask = Load(stem + "_mask.bmp");
        ASSERT_EQ(image.pixels.size(), mask.pixels.size()) << stem;
        size_t opaque = 0, bad = 0, leaking = 0;
        for (size_t i = 0; i < mask.pixels.size(); ++i) {
            uint32_t m = mask.pixels[i];
            // The comparisons are on the whole 32-bit value, so a mask pixel with any bits set
            // above the low 24 also counts as bad.
            if (m != 0 && m != 0xFFFFFF) ++bad;
            if (m == 0) ++opaque;
            // White in the mask means transparent, so the image must be exactly 0 at those pixels.
            if (m == 0xFFFFFF && image.pixels[i] != 0) ++leaking;
        }
        EXPECT_EQ(bad, 0u) << stem << ": mask pixels that are neither black nor white";
        EXPECT_EQ(leaking, 0u) << stem << ": image pixels that would show through where transparent";
        EXPECT_GT(opaque, 0u) << stem << ": nothing to see";
        EXPECT_LT(opaque, mask.pixels.size()) << stem << ": no transparency at all";
    }
}

TEST_F(AssetsPictures, TheExplosionFadesOutAtItsEnd) {
    // Counts a frame's opaque pixels, the black ones in its mask.
    auto opaque = [&](int frame) {
        Surface mask = Load("images/sprites/explosion_1/" + std::to_string(frame) + "_mask.bmp");
        size_t n = 0;
        for (uint32_t m : mask.pixels) n += m == 0;
        return n;
    };
    size_t peak = 0;
    for (int f = 0; f < 15; ++f) peak = std::max(peak, opaque(f));
    // If the peak frame has 2000 opaque pixels, the first and last frames must each have fewer
    // than 1000.
    EXPECT_LT(opaque(0), peak / 2) << "it should start small";
    EXPECT_LT(opaque(14), peak / 2) << "it should thin out at the end";
}

TEST_F(AssetsPictures, DamageOverlaysDarkenMoreWithEachStage) {
    double previous = 255.0;  // stage 0 has no overlay: the texture unchanged
    for (int stage = 1; stage <= 5; ++stage) {
        double mean = MeanBrightness(Load("images/overlays/crash_" + std::to_string(stage) + ".bmp"));
        // The means must fall strictly, so two overlays of equal brightness fail.
        EXPECT_LT(mean, previous) << "stage " << stage;
        previous = mean;
    }
}

TEST_F(AssetsPictures, EveryKindHasItsOwnTexture) {
    std::vector<Surface> textures;
    for (const std::string& key : KindKeys()) textures.push_back(Load("images/textures_16bit/" + key + ".bmp"));
    // Compares every pair once, 300 pairs for 25 textures, by whole pixel vectors.
    for (size_t i = 0; i < textures.size(); ++i)
        for (size_t j = i + 1; j < textures.size(); ++j)
            EXPECT_NE(textures[i].pixels, textures[j].pixels) << KindKeys()[i] << " and " << KindKeys()[j];
}

// Ground is laid cell by cell, so its last column must run into its first
// (and its last row into its first) no harder than neighbouring columns do.
TEST_F(AssetsPictures, GroundTexturesTileWithoutSeams) {
    for (const char* key : {"grass_1", "dirt_1", "crash_1", "water_1", "road_1", "agro_1"}) {
        Surface s = Load(std::string("images/textures_16bit/") + key + ".bmp");
        ASSERT_EQ(s.width, 25);
        double inside = 0, seam = 0;
        for (int y = 0; y < 25; ++y) {
            // Each row adds the gaps of its 24 adjacent column pairs. At(y, x) swaps the axes so
            // the same loop also walks down a column.
            for (int x = 0; x + 1 < 25; ++x) inside += ChannelGap(s.At(x, y), s.At(x + 1, y)) + ChannelGap(s.At(y, x), s.At(y, x + 1));
            // The seam gaps compare column 24 with column 0 and row 24 with row 0, the edges that
            // meet when cells are laid side by side.
            seam += ChannelGap(s.At(24, y), s.At(0, y)) + ChannelGap(s.At(y, 24), s.At(y, 0));
        }
        // Dividing by 24 makes inside the total for one average pair of neighbouring lines, on the
        // same scale as the single seam.
        inside /= 24.0;
        // The seam may be up to 1.6 times that average plus 25 before it counts as visible.
        EXPECT_LT(seam, 1.6 * inside + 25.0) << key;
    }
}

TEST_F(AssetsPictures, TheBackdropIsDarkEnoughForMenuText) {
    Surface bg = Load("images/Ironfield_bg_1.jpg");
    // The menu text is light blue (about 128, 192, 225); keep the backdrop well below it.
    EXPECT_LT(MeanBrightness(bg), 40.0);
}

}  // namespace
}  // namespace ironfield
