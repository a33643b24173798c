/*
 * Loads the game's pictures in numbered steps, reporting progress through LoadingStatus and
 * logging each picture loaded or failed. Each picture is appended to its holder by LoadInto, which
 * keeps a slot even on failure so that indices stay in step with load order. Textures come from
 * images/textures_16bit, overlays from images/overlays, and sprites as numbered frame and mask
 * pairs from images/sprites/<key>.
 */
#include "world/loading.h"

#include "base/log.h"
#include "platform/platform.h"
#include "world/map_kinds.h"

namespace ironfield {

namespace {

// Appends a picture to a holder; a failed load leaves an empty slot so later pictures keep their index.
bool LoadInto(Loader& loader, std::vector<Surface>& holder, const std::filesystem::path& file, size_t& index,
              std::string& failure) {
    // The index is taken before the slot is added, so it is the new slot's position.
    index = holder.size();
    holder.emplace_back();
    int number = 0;
    std::string text;
    if (loader.platform.LoadImage(file.string(), holder.back(), number, text)) return true;
    // A failed load may have written part of the surface; it is reset to an empty one.
    holder.back() = Surface{};
    // The failure text is the platform's error number and message, e.g. "#2:" followed by the
    // text.
    failure = "#" + std::to_string(number) + ":" + text;
    return false;
}

}  // namespace

bool LoadTexture(Loader& loader, const std::string& key) {
    loader.resources.LoadingStatus = "Загрузка текстур: " + key;
    size_t n = 0;
    std::string failure;
    if (!LoadInto(loader, loader.resources.TextureObj, loader.dir / "images" / "textures_16bit" / (key + ".bmp"), n,
                  failure)) {
        WriteLog(loader.log, "Ошибка загрузки текстуры объекта [" + key + "] " + failure, LogException);
        return false;
    }
    WriteLog(loader.log, "Загружена текстура [" + key + "] id:" + std::to_string(n), LogNormal);
    return true;
}

bool LoadOverlay(Loader& loader, const std::string& key) {
    loader.resources.LoadingStatus = "Загрузка оверлеев: " + key;
    size_t n = 0;
    std::string failure;
    if (!LoadInto(loader, loader.resources.TextureCrash, loader.dir / "images" / "overlays" / (key + ".bmp"), n,
                  failure)) {
        WriteLog(loader.log, "Ошибка загрузки кадра оверлея разрушения [" + key + "] " + failure, LogException);
        return false;
    }
    WriteLog(loader.log, "Загружен кадр оверлея разрушения [" + key + "] id:" + std::to_string(n), LogNormal);
    return true;
}

bool LoadSprite(Loader& loader, const std::string& key, int frames) {
    loader.resources.LoadingStatus = "Загрузка спрайтов: " + key;
    const std::filesystem::path folder = loader.dir / "images" / "sprites" / key;
    // True once at least one frame and its mask have both loaded; the first failure ends the
    // sprite, keeping the frames already loaded.
    bool any = false;
    for (int f = 0; f < frames; ++f) {
        size_t n = 0;
        std::string failure;
        const std::string frame = std::to_string(f);
        if (!LoadInto(loader, loader.resources.SpriteObj, folder / (frame + ".bmp"), n, failure)) {
            WriteLog(loader.log, "Ошибка загрузки спрайта [" + key + "] " + failure, LogException);
            return any;
        }
        WriteLog(loader.log, "Загружен кадр спрайта [" + key + "] id:" + std::to_string(n), LogNormal);
        // The mask of frame f is loaded only after its picture, into the separate mask holder.
        if (!LoadInto(loader, loader.resources.SpriteObj_Mask, folder / (frame + "_mask.bmp"), n, failure)) {
            WriteLog(loader.log, "Ошибка загрузки спрайта [" + key + "] " + failure, LogException);
            return any;
        }
        WriteLog(loader.log, "Загружен кадр маски спрайта [" + key + "] id:" + std::to_string(n), LogNormal);
        any = true;
    }
    return any;
}

// Steps with no branch do nothing. Only step 60 returns true, marking the end of loading.
bool LoadingStep(Loader& loader, int32_t step) {
    static const char* const kOverlays[] = {"crash_1", "crash_2", "crash_3", "crash_4", "crash_5"};
    if (step == 0) {
        loader.resources.LoadingStatus = "Загрузка текстур...";
    } else if (step >= 10 && step <= 34) {
        // Steps 10..34 become kind ids 1..25, one texture per kind, named by the kind's key.
        LoadTexture(loader, KindData(step - 9).Key);
    } else if (step == 35) {
        loader.resources.LoadingStatus = "Загрузка оверлеев...";
    } else if (step >= 40 && step <= 44) {
        // Steps 40..44 index kOverlays 0..4.
        LoadOverlay(loader, kOverlays[step - 40]);
    } else if (step == 45) {
        loader.resources.LoadingStatus = "Загрузка спрайтов...";
    } else if (step == 50) {
        // The frame counts 15 and 5 match those AddSprite gives "explosion_1" and "crash_1".
        LoadSprite(loader, "explosion_1", 15);
    } else if (step == 51) {
        LoadSprite(loader, "crash_1", 5);
    } else if (step == 52) {
        loader.resources.LoadingStatus = "Запуск";
    } else if (step == 60) {
        return true;
    }
    return false;
}

}  // namespace ironfield
