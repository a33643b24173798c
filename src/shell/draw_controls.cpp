// The menu controls, each drawn from its own fields by kind, enabled flag, frame
// flag and interaction state.
#include <algorithm>
#include <optional>

#include "base/numeric.h"
#include "render/draw.h"
#include "render/raster.h"
#include "render/text.h"
#include "shell/menu_control.h"
#include "shell/screen_draw.h"

namespace ironfield {

namespace {

struct ControlColors {
    Color fill, text, frame;
};

ControlColors Plain(Color fill, Color text, bool framed) { return {fill, text, framed ? text : fill}; }

// Idle, hovered and disabled looks, shared by every kind. A pressed or activated
// control has no look: it is left out of that frame.
std::optional<ControlColors> CommonColors(const MenuControl& c) {
    if (!c.Enabled) return Plain(c.FillColorDisabled, c.TextColorDisabled, c.Framed);
    if (c.State == StateIdle) return Plain(c.FillColor, c.TextColor, c.Framed);
    if (c.State == StateSelected || c.State == StateHovered) return Plain(c.FillColorActive, c.TextColorActive, c.Framed);
    return std::nullopt;
}

// A focused field shows its frame whatever Framed says and blinks to grey with the caret.
std::optional<ControlColors> FieldColors(const MenuControl& c) {
    if (c.Enabled && c.State == StateSelected) {
        if (c.CaretOn) return ControlColors{ColorGreyDark, ColorTextActive, ColorTextActive};
        return ControlColors{c.FillColorActive, c.TextColorActive, c.TextColorActive};
    }
    return CommonColors(c);
}

void DrawImage(Surface& target, const MenuControl& c) {
    if (c.Image == nullptr) return;
    // A picture smaller than its button's stated size (a texture that failed to load
    // is empty) is read only as far as it goes.
    const int sw = std::min<int>(c.ImageWidth, c.Image->width);
    const int sh = std::min<int>(c.ImageHeight, c.Image->height);
    if (sw <= 0 || sh <= 0) return;
    StretchCopy(target, RoundHalfEven(c.Left), RoundHalfEven(c.Top), RoundHalfEven(c.Width), RoundHalfEven(c.Height),
                *c.Image, 0, 0, sw, sh);
}

void DrawControl(Surface& target, TextCache& text, MenuControl& c, int32_t updateSteps) {
    switch (c.Kind) {
        case KindPlainButton:
        case KindLabel:
        case KindAction:
        case KindImage: {
            const std::optional<ControlColors> colors = CommonColors(c);
            if (!colors) return;
            const bool image = c.Kind == KindImage;
            if (image) DrawImage(target, c);
            DrawButton(text, target, c.Caption, c.FontSize, c.Left, c.Top, c.Width, c.Height, colors->fill,
                       colors->text, colors->frame, image);
            return;
        }
        case KindTextField: {
            if (c.Enabled && updateSteps % 30 == 0) c.CaretOn = !c.CaretOn;
            const std::optional<ControlColors> colors = FieldColors(c);
            if (!colors) return;
            DrawTextBox(text, target, c.Text, c.FontSize, c.Left, c.Top, c.Width, c.Height, colors->fill,
                        colors->text, colors->frame);
            return;
        }
        default:
            return;
    }
}

}  // namespace

void DrawControls(Surface& target, TextCache& text, Menu& menu, int32_t updateSteps) {
    std::vector<MenuControl>& controls = menu.MenuControls;
    for (size_t i = 1; i < controls.size(); ++i) {
        if (controls[i].Visible) DrawControl(target, text, controls[i], updateSteps);
    }
}

}  // namespace ironfield
