/*
 * Computes where the fixed-size back buffer shows in the window and how large the window opens;
 * both scale by the smaller of the two axis ratios.
 */
#include "platform/window_fit.h"

#include <algorithm>

#include "base/numeric.h"
#include "platform/back_buffer.h"

namespace ironfield {

PictureRect FitPicture(int windowWidth, int windowHeight, bool fullscreen) {
    if (!fullscreen) return {0, 0, windowWidth, windowHeight};
    const double scale = std::min(double(windowWidth) / kBackBufferWidth, double(windowHeight) / kBackBufferHeight);
    // Rounding may land one pixel past the window, and min keeps the rectangle inside it.
    const int width = std::min(windowWidth, RoundHalfEven(kBackBufferWidth * scale));
    const int height = std::min(windowHeight, RoundHalfEven(kBackBufferHeight * scale));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void FitWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
    // Room is left for the window frame and the desktop's panels.
    const double roomX = std::max(usableWidth, 1) * 0.9;
    const double roomY = std::max(usableHeight, 1) * 0.9;
    // The 1.0 caps the scale, so a large desktop opens the window at the back buffer's own size
    // and never larger.
    const double scale = std::min({1.0, roomX / kBackBufferWidth, roomY / kBackBufferHeight});
    width = std::max(1, FloorInt(kBackBufferWidth * scale));
    height = std::max(1, FloorInt(kBackBufferHeight * scale));
}

}  // namespace ironfield
