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

bool ReadMapGrid(const Log& log, const std::filesystem::path& mapsDir, const std::string& name, int16_t& n,
                 std::vector<uint8_t>& grid) {
    const char* what = "Ошибка загрузки карты";
    if (!IsSafeMapName(name)) return Fail(log, what, name, BadNameError());
    Error error;
    if (!ReadMapFile(FileOfName(mapsDir, name, "wrp"), n, grid, error)) return Fail(log, what, name, error);
    return true;
}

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

bool LoadMap(MapState& map, Random& random, ClockReading clock, const Log& log, const std::filesystem::path& mapsDir,
             const std::string& name) {
    const char* what = "Ошибка загрузки карты";
    int16_t n = 0;
    std::vector<uint8_t> grid;
    if (!ReadMapGrid(log, mapsDir, name, n, grid)) return false;

    // Nothing of the old map is touched until the file has been read whole.
    try {
        MapFromGrid(map, random, clock, log, n, std::move(grid));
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

}  // namespace ironfield
