#include "world/map_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <system_error>

#include "base/error.h"
#include "base/numeric.h"
#include "base/text.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"
#include "world/map_storage.h"

namespace ironfield {

namespace {

constexpr int kPreviewSize = 100;
// The longest file whose rounded side is still 251 cells: 251.5 squared, rounded down.
constexpr size_t kMaxMapFileBytes = 63252;
// SelectedMap is 16-bit, so the list never offers more maps than it can select.
constexpr size_t kMaxListedMaps = 32767;

bool Fail(const Log& log, const char* what, const std::string& name, const Error& error) {
    WriteLog(log, std::string(what) + " [" + name + "] #" + std::to_string(error.number) + ": " + error.description,
             LogException);
    return false;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    if (EqualNoCaseAscii(a, b)) return a < b;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
}

// The side of the map (its highest cell index) and its cells, x fastest; bytes past
// the end of a short file read as 0. Refuses an empty file and one beyond 251 x 251.
bool ReadMapFile(const std::filesystem::path& path, int16_t& n, std::vector<uint8_t>& grid, Error& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxMapFileBytes, bytes, error)) {
        if (error.number == EFBIG) error = TooLargeError();
        return false;
    }
    if (bytes.empty()) {
        error = EmptyFileError();
        return false;
    }
    // The side is the rounded square root, so files a little off square still load.
    n = static_cast<int16_t>(RoundHalfEven(std::sqrt(double(bytes.size())) - 1));
    bytes.resize(size_t(n + 1) * size_t(n + 1), 0);
    grid = std::move(bytes);
    return true;
}

// One pixel per cell in the kind's preview colour, from the file alone: no objects
// and no map surface are made for a picture of 100 x 100 pixels.
bool DrawPreview(const MapList& list, const Log& log, const std::filesystem::path& mapsDir, int16_t index,
                 Surface& preview, int16_t& side) {
    preview.Resize(kPreviewSize, kPreviewSize);
    const std::string& name = list.MapNames[size_t(index)];
    const char* what = "Ошибка загрузки карты";
    if (!IsSafeMapName(name)) return Fail(log, what, name, BadNameError());
    std::vector<uint8_t> grid;
    Error error;
    int16_t n = 0;
    if (!ReadMapFile(FileOfName(mapsDir, name, "wrp"), n, grid, error)) return Fail(log, what, name, error);
    const int shown = std::min(n + 1, kPreviewSize);
    for (int y = 0; y < shown; ++y) {
        const uint8_t* row = grid.data() + size_t(y) * size_t(n + 1);
        for (int x = 0; x < shown; ++x) preview.Set(x, y, ToPixel(PreviewColor(row[x])));
    }
    side = n;
    return true;
}

// What stays of a previewed map: its size, which the editor's next new map takes.
// The map that was in memory goes, with its objects.
void KeepOnlyMapSize(MapState& map, int16_t n) {
    map.MapWidth = n;
    map.MapHeight = n;
    map.MapGrid.clear();
    map.MapObjects.assign(1, MapObject{});
    map.MapObjectOrder.clear();
    map.SpawnPoints.assign(1, SpawnPoint{});
    map.Bases.assign(1, Base{});
    map.SelectedObject = 0;
    BuildCellIndex(map);
}

}  // namespace

bool SaveMap(MapState& map, const Log& log, const std::filesystem::path& mapsDir, const std::string& name) {
    const char* what = "Ошибка сохранения карты";
    if (!IsSafeMapName(name)) return Fail(log, what, name, BadNameError());
    const size_t width = size_t(std::max<int16_t>(map.MapWidth, 0)) + 1;
    const size_t height = size_t(std::max<int16_t>(map.MapHeight, 0)) + 1;
    try {
        map.MapGrid.resize(width * height, 0);
    } catch (const std::bad_alloc&) {
        return Fail(log, what, name, Error{ENOMEM, std::strerror(ENOMEM)});
    }
    for (size_t i = 1; i < map.MapObjects.size(); ++i) {
        const MapObject& object = map.MapObjects[i];
        if (object.CellX < 0 || object.CellY < 0 || size_t(object.CellX) >= width || size_t(object.CellY) >= height)
            continue;
        map.MapGrid[size_t(object.CellY) * width + size_t(object.CellX)] = KindId(object.KindKey);
    }
    Error error;
    if (!ReplaceFile(FileOfName(mapsDir, name, "wrp"), map.MapGrid.data(), map.MapGrid.size(), error))
        return Fail(log, what, name, error);
    return true;
}

bool LoadMap(MapState& map, Random& random, const Log& log, const std::filesystem::path& mapsDir,
             const std::string& name) {
    const char* what = "Ошибка загрузки карты";
    if (!IsSafeMapName(name)) return Fail(log, what, name, BadNameError());
    int16_t n = 0;
    std::vector<uint8_t> grid;
    Error error;
    if (!ReadMapFile(FileOfName(mapsDir, name, "wrp"), n, grid, error)) return Fail(log, what, name, error);

    // Nothing of the old map is touched until the file has been read whole.
    try {
        MapFromGrid(map, random, log, n, std::move(grid));
    } catch (const std::bad_alloc&) {
        // Half rebuilt: the look-ups must not point at objects that are gone.
        map.MapObjectOrder.clear();
        BuildCellIndex(map);
        return Fail(log, what, name, Error{ENOMEM, std::strerror(ENOMEM)});
    }
    return true;
}

bool ListFiles(const std::filesystem::path& folder, const std::string& extension, std::vector<std::string>& list) {
    list.assign(1, std::string());
    const std::string suffix = "." + extension;
    std::error_code ec;
    std::vector<std::string> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string file = it->path().filename().string();
        if (file.size() <= suffix.size()) continue;
        if (!EqualNoCaseAscii(std::string_view(file).substr(file.size() - suffix.size()), suffix)) continue;
        std::string stem = file.substr(0, file.size() - suffix.size());
        if (IsSafeMapName(stem)) found.push_back(std::move(stem));
    }
    std::sort(found.begin(), found.end(), LessNoCase);
    if (found.size() > kMaxListedMaps) found.resize(kMaxListedMaps);
    list.insert(list.end(), found.begin(), found.end());
    return true;
}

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
