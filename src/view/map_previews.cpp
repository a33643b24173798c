#include "view/map_previews.h"

#include <algorithm>

#include "base/color.h"
#include "world/map_file.h"
#include "world/map_kinds.h"

namespace ironfield {

namespace {

constexpr int kPreviewSize = 100;

// One pixel per cell in the kind's preview colour, from the file alone: no objects
// and no map surface are made for a picture of 100 x 100 pixels.
bool DrawPreview(const MapList& list, const Log& log, const std::filesystem::path& mapsDir, int16_t index,
                 Surface& preview, int16_t& side) {
    preview.Resize(kPreviewSize, kPreviewSize);
    std::vector<uint8_t> grid;
    int16_t n = 0;
    if (!ReadMapGrid(log, mapsDir, list.MapNames[size_t(index)], n, grid)) return false;
    const int shown = std::min(n + 1, kPreviewSize);
    for (int y = 0; y < shown; ++y) {
        const uint8_t* row = grid.data() + size_t(y) * size_t(n + 1);
        for (int x = 0; x < shown; ++x) preview.Set(x, y, ToPixel(PreviewColor(row[x])));
    }
    side = n;
    return true;
}

}  // namespace

void ListMaps(MapList& list, MapState& map, const Log& log, const std::filesystem::path& mapsDir) {
    ListFiles(mapsDir, "wrp", list.MapNames);
    const size_t last = list.MapNames.size() - 1;
    if (last == 0) {
        for (Surface* preview : {&list.Map_Preview_Sel, &list.Map_Preview_Prev, &list.Map_Preview_Next})
            preview->Resize(kPreviewSize, kPreviewSize);
        return;
    }
    // A map removed since the last listing must not leave the selection dangling.
    if (list.SelectedMap < 1 || size_t(list.SelectedMap) > last) list.SelectedMap = 1;
    int16_t side = -1;
    DrawPreview(list, log, mapsDir, list.SelectedMap, list.Map_Preview_Sel, side);
    DrawPreview(list, log, mapsDir, PreviousMapIndex(list), list.Map_Preview_Prev, side);
    DrawPreview(list, log, mapsDir, NextMapIndex(list), list.Map_Preview_Next, side);
    if (side >= 0) KeepOnlyMapSize(map, side);
}

int16_t PreviousMapIndex(const MapList& list) {
    const auto last = static_cast<int16_t>(list.MapNames.size() - 1);
    return list.SelectedMap < 2 ? last : static_cast<int16_t>(list.SelectedMap - 1);
}

int16_t NextMapIndex(const MapList& list) {
    const auto last = static_cast<int16_t>(list.MapNames.size() - 1);
    return list.SelectedMap >= last ? int16_t(1) : static_cast<int16_t>(list.SelectedMap + 1);
}

}  // namespace ironfield
