#pragma once

namespace ironfield {

// Every screen draws into a back buffer of this size; the window shows it stretched.
constexpr int kBackBufferWidth = 1440;
constexpr int kBackBufferHeight = 900;

}  // namespace ironfield
