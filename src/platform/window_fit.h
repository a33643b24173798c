#pragma once

namespace ironfield {

// The size the window opens at on a desktop whose usable area is the given size:
// the back buffer's own 1440 x 900 when that fits in about 90 % of the area,
// otherwise scaled down to fit it, keeping the aspect.
void FitWindowSize(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace ironfield
