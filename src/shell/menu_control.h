#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "platform/surface.h"

namespace ironfield {

enum ControlKind : int32_t { KindPlainButton = 0, KindTextField = 2, KindLabel = 3, KindAction = 4, KindImage = 5 };
enum ControlState : int32_t { StateIdle = 0, StateSelected = 1, StateHovered = 2, StatePressed = 3, StateActivated = 4 };

// One clickable element of a screen.
struct MenuControl {
    float Left = 0, Top = 0;
    std::string Caption;
    float Width = 0, Height = 40;
    Color TextColor = ColorText, TextColorActive = ColorTextActive, TextColorDisabled = ColorTextDisabled;
    int16_t FontSize = 24;
    std::string FontName = "Courier New";
    Color FillColor = ColorFill, FillColorActive = ColorFillActive, FillColorDisabled = ColorFillDisabled;
    bool Enabled = true;
    int32_t State = StateIdle;
    int32_t Screen = 0;
    int32_t TargetState = 0;
    bool Framed = true;
    bool Visible = true;
    int32_t Kind = KindPlainButton;
    std::string Text;
    bool CaretOn = false;
    const Surface* Image = nullptr;  // picture of an image button (the editor palette)
    int16_t ImageWidth = 0, ImageHeight = 0;
};

// The current screen's controls; element 0 exists and is never used.
struct Menu {
    std::vector<MenuControl> MenuControls{1};
    bool ControlHovered = false;
    bool ControlReleased = false;
    int16_t FocusedField = 0;
};

}  // namespace ironfield
