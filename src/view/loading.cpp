/*
 * Loads the game's bitmaps from the game folder into Resources, doing one step's work per call and
 * setting LoadingStatus so the loading screen can show progress. LoadingStep maps step numbers to
 * work: texture kinds at 10 to 34, the five damage overlays at 40 to 44, two sprites at 50 and 51,
 * status texts at 0, 35, 45 and 52, and true at 60. Any other step does nothing. Each picture goes
 * through LoadPicture, which adds one slot per attempt, so the indexes follow the order of
 * loading.
 */
#include "view/loading.h"

#include "base/log.h"
#include "platform/platform.h"
#include "world/map_kinds.h"

namespace ironfield {

namespace {

// Appends a picture to a holder and logs it as "<loaded> id:<index>", or logs
// "<failed> #<number>:<description>". A failed load leaves an empty slot, so later
// pictures keep their index.
bool LoadPicture(Loader& loader, std::vector<Surface>& holder, const std::filesystem::path& file,
                 const std::string& loaded, const std::string& failed) {
    // The index is read before appending, so the logged id is the slot the new picture occupies.
    const size_t index = holder.size();
    holder.emplace_back();
    int number = 0;
    std::string text;
    if (!loader.platform.LoadImage(file.string(), holder.back(), number, text)) {
        // Throws away whatever LoadImage left in the slot; the empty slot still takes its place,
        // so the pictures after it keep their indexes.
        holder.back() = Surface{};
        WriteLog(loader.log, failed + " #" + std::to_string(number) + ":" + text, LogException);
        return false;
    }
    WriteLog(loader.log, loaded + " id:" + std::to_string(index), LogNormal);
    return true;
}

}  // namespace

bool LoadTexture(Loader& loader, const std::string& key) {
    loader.resources.LoadingStatus = "Загрузка текстур: " + key;
    return LoadPicture(loader, loader.resources.TextureObj, loader.dir / "images" / "textures_16bit" / (key + ".bmp"),
                       "Загружена текстура [" + key + "]", "Ошибка загрузки текстуры объекта [" + key + "]");
}

bool LoadOverlay(Loader& loader, const std::string& key) {
    loader.resources.LoadingStatus = "Загрузка оверлеев: " + key;
    return LoadPicture(loader, loader.resources.TextureCrash, loader.dir / "images" / "overlays" / (key + ".bmp"),
                       "Загружен кадр оверлея разрушения [" + key + "]",
                       "Ошибка загрузки кадра оверлея разрушения [" + key + "]");
}

bool LoadSprite(Loader& loader, const std::string& key, int frames) {
    loader.resources.LoadingStatus = "Загрузка спрайтов: " + key;
    const std::filesystem::path folder = loader.dir / "images" / "sprites" / key;
    const std::string failed = "Ошибка загрузки спрайта [" + key + "]";
    bool any = false;
    // Each frame needs its picture and then its mask, and the first failure ends the loop. The
    // result tells whether at least one full frame loaded before that.
    for (int f = 0; f < frames; ++f) {
        const std::string frame = std::to_string(f);
        if (!LoadPicture(loader, loader.resources.SpriteObj, folder / (frame + ".bmp"),
                         "Загружен кадр спрайта [" + key + "]", failed) ||
            !LoadPicture(loader, loader.resources.SpriteObj_Mask, folder / (frame + "_mask.bmp"),
                         "Загружен кадр маски спрайта [" + key + "]", failed)) {
            return any;
        }
        any = true;
    }
    return any;
}

bool LoadingStep(Loader& loader, int32_t step) {
    static const char* const kOverlays[] = {"crash_1", "crash_2", "crash_3", "crash_4", "crash_5"};
    if (step == 0) {
        loader.resources.LoadingStatus = "Загрузка текстур...";
    } else if (step >= 10 && step <= 34) {
        // Steps 10 to 34 load the textures of kinds 1 to 25, one per step, appended to TextureObj
        // in kind order.
        LoadTexture(loader, KindData(step - 9).Key);
    } else if (step == 35) {
        loader.resources.LoadingStatus = "Загрузка оверлеев...";
    } else if (step >= 40 && step <= 44) {
        // Steps 40 to 44 load the five overlay names in list order.
        LoadOverlay(loader, kOverlays[step - 40]);
    } else if (step == 45) {
        loader.resources.LoadingStatus = "Загрузка спрайтов...";
    } else if (step == 50) {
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
