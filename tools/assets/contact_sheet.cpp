#include "contact_sheet.h"

#include <algorithm>

#include "textures.h"

namespace ironfield::assets {

namespace {

// Copies `src` scaled up by `zoom` with its top-left at (x, y), clipped.
void Place(Surface& sheet, const Surface& src, int x, int y, int zoom) {
    for (int sy = 0; sy < src.height * zoom; ++sy)
        for (int sx = 0; sx < src.width * zoom; ++sx) {
            int tx = x + sx, ty = y + sy;
            if (tx < sheet.width && ty < sheet.height) sheet.Set(tx, ty, src.At(sx / zoom, sy / zoom));
        }
}

// The game's transparent blit: AND the mask, then OR the image.
Surface Compose(const Surface& under, const MaskedPicture& pic) {
    Surface out = under;
    for (int y = 0; y < out.height && y < pic.image.height; ++y)
        for (int x = 0; x < out.width && x < pic.image.width; ++x)
            out.Set(x, y, (out.At(x, y) & pic.mask.At(x, y)) | pic.image.At(x, y));
    return out;
}

// A patch of one texture repeated, to show how it tiles.
Surface Tiled(const Surface& tile, int width, int height) {
    Surface out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(x, y, tile.At(x % tile.width, y % tile.height));
    return out;
}

// Part of the backdrop, the size of the picture, from (x, y).
Surface Crop(const Surface& s, int x, int y, int width, int height) {
    Surface out(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) out.Set(i, j, s.At(x + i, y + j));
    return out;
}

// A map drawn with its cells' own textures at one pixel in five.
Surface MapPicture(const SampleMap& map, const std::vector<Surface>& textures) {
    const int scale = 5;
    Surface out((map.n + 1) * scale, (map.n + 1) * scale);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t kind = map.At(x / scale, y / scale);
            const Surface& t = textures[size_t(std::clamp<int>(kind, 1, 25) - 1)];
            out.Set(x, y, t.At((x % scale) * 5, (y % scale) * 5));
        }
    return out;
}

}  // namespace

Surface MakeContactSheet(const AssetSet& set) {
    Surface sheet(2000, 2200, 0x202020);
    // Textures, four times their size, then each repeated 3 x 3.
    for (size_t i = 0; i < set.textures.size(); ++i) {
        int col = int(i % 13), row = int(i / 13);
        Place(sheet, set.textures[i], 10 + col * 110, 10 + row * 110, 4);
        Place(sheet, Tiled(set.textures[i], 75, 75), 10 + col * 110, 240 + row * 85, 1);
    }
    // Damage overlays ANDed over brick and over grass.
    for (size_t i = 0; i < set.overlays.size(); ++i) {
        for (int k = 0; k < 2; ++k) {
            Surface cell = set.textures[k == 0 ? 1 : 3];
            for (size_t p = 0; p < cell.pixels.size(); ++p) cell.pixels[p] &= set.overlays[i].pixels[p];
            Place(sheet, cell, 10 + int(i) * 110, 420 + k * 110, 4);
        }
        Place(sheet, set.overlays[i], 580 + int(i) * 110, 420, 4);
    }
    // Sprite frames over dirt, twice their size.
    Surface ground = Tiled(set.textures[4], 64, 64);
    for (size_t f = 0; f < set.explosion.size(); ++f)
        Place(sheet, Compose(ground, set.explosion[f]), 10 + int(f % 8) * 135, 650 + int(f / 8) * 135, 2);
    for (size_t f = 0; f < set.dust.size(); ++f)
        Place(sheet, Compose(ground, set.dust[f]), 10 + int(f) * 135, 920, 2);
    // The logos where the menus draw them, over the backdrop at half size.
    Surface menu = set.backdrop;
    Surface withLogo = Compose(Crop(menu, 465, 100, set.logo.image.width, set.logo.image.height), set.logo);
    Place(menu, withLogo, 465, 100, 1);
    Surface withText = Compose(Crop(menu, 465, 0, set.textLogo.image.width, set.textLogo.image.height), set.textLogo);
    Place(menu, withText, 465, 0, 1);
    Surface half(720, 450);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 720; ++x) half.Set(x, y, menu.At(2 * x, 2 * y));
    Place(sheet, half, 10, 1070, 1);
    Place(sheet, withLogo, 750, 1070, 1);
    // The sample maps.
    int x = 10;
    for (const SampleMap& map : set.maps) {
        Surface picture = MapPicture(map, set.textures);
        Place(sheet, picture, x, 1530, 1);
        x += picture.width + 10;
    }
    return sheet;
}

}  // namespace ironfield::assets
