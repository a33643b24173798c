// The notice panel: a 600 x 200 box centred on the back buffer with its title,
// four lines and the "Ok" button, in normal or error colours.
#include <string>

#include "base/notice.h"
#include "render/draw.h"
#include "render/text.h"
#include "shell/screen_draw.h"
#include "world/geometry.h"

namespace ironfield {

namespace {

constexpr size_t kNoticeRows = 4;

struct NoticeColors {
    Color shadow, fill, frame, text;
};

struct ButtonColors {
    Color fill, frame, text;
};

ButtonColors OkColors(bool error, bool hovered) {
    if (error) return {hovered ? ColorErrorText : ColorErrorFill, ColorErrorFrame, hovered ? ColorErrorFrame : ColorErrorText};
    if (hovered) return {ColorFillActive, ColorFrameActive, ColorTextActive};
    return {ColorFill, ColorFrame, ColorText};
}

}  // namespace

void DrawNotice(Surface& target, TextCache& text, const Notice& notice, int32_t mouseX, int32_t mouseY) {
    const float cx = float(target.width) / 2;
    const float cy = float(target.height) / 2;
    const NoticeColors colors = notice.NoticeIsError
                                    ? NoticeColors{ColorErrorFill, ColorErrorFill, ColorErrorFrame, ColorErrorText}
                                    : NoticeColors{ColorFillDisabled, ColorFill, ColorFrame, ColorText};
    constexpr Color kBlack = 0;

    DrawBox(target, cx - 295, cy - 95, 600, 200, colors.shadow, 1, true);
    DrawBox(target, cx - 300, cy - 100, 600, 200, colors.fill, 1, true);
    DrawBox(target, cx - 300, cy - 100, 600, 200, colors.frame, 1, false);

    DrawTextShadowed(text, target, notice.NoticeTitle, cx - 290, cy - 90, colors.text, kBlack, -1, 24,
                     "Courier New", true);
    DrawBox(target, cx - 300, cy - 100, 600, 200, colors.frame, 1, false);

    // Four rows of lines; the rows a notice does not fill are drawn empty.
    float y = cy - 50;
    for (size_t i = 0; i < kNoticeRows; ++i) {
        const std::string line = i < notice.NoticeLines.size() ? notice.NoticeLines[i] : std::string();
        DrawTextShadowed(text, target, line, cx - 290, y, colors.text, kBlack, -1, 12, "Courier New", true);
        y += 25;
    }

    // The release check dismisses the notice inside this same rectangle.
    const float okX = cx + 180, okY = cy + 40;
    const bool hovered = PointInRect(okX, okY, 100, 50, float(mouseX), float(mouseY));
    const ButtonColors ok = OkColors(notice.NoticeIsError, hovered);
    DrawBox(target, okX, okY, 100, 50, ok.fill, 1, true);
    DrawBox(target, okX, okY, 100, 50, ok.frame, 1, false);
    DrawTextShadowed(text, target, "Ok", cx + 210, cy + 47, ok.text, kBlack, -1, 24, "Courier New", true);
}

}  // namespace ironfield
