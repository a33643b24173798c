#pragma once
// What the F1 overlay of the editor lists: its mouse and keys.
#include <span>
#include <string_view>

namespace ironfield {

std::string_view EditorHelpTitle();
std::span<const std::string_view> EditorHelpLines();

}  // namespace ironfield
