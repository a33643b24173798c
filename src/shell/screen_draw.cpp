#include "shell/screen_draw.h"

#include <algorithm>

#include "base/text.h"
#include "render/draw.h"
#include "render/raster.h"
#include "render/text.h"
#include "view/map_previews.h"

namespace ironfield {

namespace {

// A preview picture is drawn from its inner part without the top and left pixel
// rows. Pictures smaller than expected (never loaded, say) give what they have.
void DrawPreview(Surface& target, const Surface& preview, int x, int y, int size) {
    const int inner = std::min({99, preview.width - 1, preview.height - 1});
    if (inner <= 0) return;
    StretchCopy(target, x, y, size, size, preview, 1, 1, inner, inner);
}

}  // namespace

void DrawLoadingBar(Surface& target, TextCache& text, const std::string& status, int32_t steps) {
    DrawBoxCorners(target, 219, 439, 1221, 461, ColorFill, true);
    DrawBoxCorners(target, 220, 440, 1220, 460, ColorFrame, false);
    // 16.6 pixels a step reach 1218 at the last step (60); the bar never leaves its frame.
    const float end = std::min(222 + float(steps) * 16.6f, 1218.0f);
    DrawBoxCorners(target, 222, 442, end, 458, ColorText, true);
    DrawTextShadowed(text, target, status, 222, 415, ColorText, ColorShadow, -1, 14, "Console", true);
}

void DrawSettingsPanels(Surface& target, TextCache& text) {
    struct Column {
        const char* heading;
        float headingX;
        float left, right;
    };
    static constexpr Column kColumns[] = {
        {"Игровые", 170, 15, 475},
        {"Видео и звук", 620, 490, 950},
        {"Управление", 1100, 965, 1425},
    };
    for (const Column& c : kColumns) {
        DrawTextShadowed(text, target, c.heading, c.headingX, 60, ColorText, ColorShadow, -1, 24, "Console", true);
        DrawBoxCorners(target, c.left, 100, c.right, 800, ColorFrame, false);
        DrawBoxCorners(target, c.left + 1, 101, c.right + 1, 801, ColorShadow, false);
    }
}

void DrawMapPreviews(Surface& target, TextCache& text, const MapList& map) {

    DrawPreview(target, map.Map_Preview_Prev, 200, 240, 240);
    DrawBoxCorners(target, 200, 240, 440, 480, ColorFrame, false);

    DrawPreview(target, map.Map_Preview_Sel, 480, 120, 480);
    DrawBoxCorners(target, 480, 120, 960, 600, ColorFrame, false);

    // Only a selection inside the list has a name; an empty list, or a selection left
    // beyond it after maps were removed, shows that no map is there.
    const int selected = map.SelectedMap;
    if (selected >= 1 && size_t(selected) < map.MapNames.size()) {
        const std::string& name = map.MapNames[size_t(selected)];
        const float x = 600 + (210 - 12 * float(CharCount(name))) / 2;
        DrawText(text, target, name, x, 640, ColorText, -1, 24, "Fixedsys", false);
    } else {
        DrawText(text, target, "Карта не найдена", 600, 340, ColorText, -1, 24, "Fixedsys", false);
    }

    DrawPreview(target, map.Map_Preview_Next, 1000, 240, 240);
    DrawBoxCorners(target, 1000, 240, 1240, 480, ColorFrame, false);
}

void DrawEditorPanels(Surface& target, TextCache& text) {
    DrawBoxCorners(target, 1200, 0, 1439, 899, ColorFill, true);
    DrawBoxCorners(target, 1200, 0, 1439, 899, ColorFrame, false);
    DrawBoxCorners(target, 0, 800, 1439, 899, ColorFill, true);
    DrawBoxCorners(target, 0, 800, 1439, 899, ColorFrame, false);
    DrawText(text, target, "Точки ботов", 1215, 290, ColorText, -1, 24, "Courier New", true);
}

}  // namespace ironfield
