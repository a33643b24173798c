#pragma once
// What the F1 overlay of the editor lists: its mouse and keys.
#include <span>
#include <string_view>

namespace ironfield {

// The virtual-key code that opens the overlay.
constexpr int kHelpKey = 112;  // F1

std::string_view EditorHelpTitle();
std::span<const std::string_view> EditorHelpLines();

}  // namespace ironfield
