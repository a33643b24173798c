#pragma once

namespace ironfield {

// Where the 1440 x 900 picture shows in the window, in window pixels.
struct PictureRect {
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const PictureRect&) const = default;
};

// A window stretches the picture over all of itself; fullscreen keeps its proportions:
// the largest such rectangle, centred, with black bars at the sides or above and below.
PictureRect FitPicture(int windowWidth, int windowHeight, bool fullscreen);

// The size the window opens at on a desktop whose usable area is the given size:
// the back buffer's own 1440 x 900 when that fits in about 90 % of the area,
// otherwise scaled down to fit it, keeping the aspect.
void FitWindowSize(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace ironfield
