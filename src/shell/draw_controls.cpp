// The menu controls, each drawn from its own fields by kind, enabled flag, frame
// flag and interaction state.
#include <algorithm>
#include <optional>

#include "base/numeric.h"
#include "render/draw.h"
#include "render/picture_key.h"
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

// The colours a control is drawn in this frame; none when it is not drawn at all.
std::optional<ControlColors> Look(const MenuControl& c) {
    switch (c.Kind) {
        case KindPlainButton:
        case KindLabel:
        case KindAction:
        case KindImage: return CommonColors(c);
        case KindTextField: return FieldColors(c);
        default: return std::nullopt;
    }
}

void DrawControl(Surface& target, TextCache& text, const MenuControl& c) {
    const std::optional<ControlColors> colors = Look(c);
    if (!colors) return;
    switch (c.Kind) {
        case KindPlainButton:
        case KindLabel:
        case KindAction:
        case KindImage: {
            const bool image = c.Kind == KindImage;
            if (image) DrawImage(target, c);
            DrawButton(text, target, c.Caption, c.FontSize, c.Left, c.Top, c.Width, c.Height, colors->fill,
                       colors->text, colors->frame, image);
            return;
        }
        case KindTextField: {
            DrawTextBox(text, target, c.Text, c.FontSize, c.Left, c.Top, c.Width, c.Height, colors->fill,
                        colors->text, colors->frame);
            return;
        }
        default:
            return;
    }
}

}  // namespace

void BlinkCarets(Menu& menu, int32_t updateSteps) {
    if (updateSteps % 30 != 0) return;
    std::vector<MenuControl>& controls = menu.MenuControls;
    for (size_t i = 1; i < controls.size(); ++i) {
        MenuControl& c = controls[i];
        if (c.Visible && c.Kind == KindTextField && c.Enabled) c.CaretOn = !c.CaretOn;
    }
}

void DrawControls(Surface& target, TextCache& text, const Menu& menu) {
    const std::vector<MenuControl>& controls = menu.MenuControls;
    for (size_t i = 1; i < controls.size(); ++i) {
        if (controls[i].Visible) DrawControl(target, text, controls[i]);
    }
}

void KeyControls(const Menu& menu, PictureKey& key) {
    const std::vector<MenuControl>& controls = menu.MenuControls;
    for (size_t i = 1; i < controls.size(); ++i) {
        const MenuControl& c = controls[i];
        const std::optional<ControlColors> colors = c.Visible ? Look(c) : std::nullopt;
        key.Add(colors.has_value());
        if (!colors) continue;
        key.Add(c.Kind).Add(c.Left).Add(c.Top).Add(c.Width).Add(c.Height).Add(c.FontSize);
        key.Add(colors->fill).Add(colors->text).Add(colors->frame);
        if (c.Kind == KindTextField) {
            key.Add(c.Text);
        } else {
            key.Add(c.Caption);
        }
        if (c.Kind == KindImage) key.AddFixedPicture(c.Image).Add(c.ImageWidth).Add(c.ImageHeight);
    }
}

}  // namespace ironfield
