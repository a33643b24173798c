#pragma once

namespace ironfield {

// Major, minor and revision of this version of the game.
inline constexpr const char* kVersion = "0.2.6";

}  // namespace ironfield
