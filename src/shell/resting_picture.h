#pragma once
// A screen at rest: a frame whose picture would come out as the one already in the back
// buffer is neither drawn nor presented, and the game sleeps on until the next frame is
// due or an event arrives. Each screen's row tells what its picture is drawn from (a
// PictureKey); the frame is drawn when that differs from the last drawn frame's.
#include <cstdint>

#include "render/picture_key.h"

namespace ironfield {

struct Game;
struct ScreenRow;

struct RestingPicture {
    PictureKey drawn;  // what the picture in the back buffer was drawn from
    PictureKey next;   // this frame's, built anew each frame
    bool known = false;        // `drawn` is the key of the back buffer's picture
    bool drawAgain = false;    // the last frame's picture changed: this one is drawn too
    bool shownSettled = true;  // presenting the back buffer again would not change the window
    // Tests only: every frame is drawn, as the frames skipped at rest would have been.
    bool drawEveryFrame = false;
    uint64_t framesDrawn = 0;
};

// Whether this frame must be drawn: its row has no key for it, the key differs from
// the last drawn frame's, or the frame before changed the picture.
bool FrameNeedsDrawing(Game& game, const ScreenRow& row);

// A frame that was not drawn: a blended window goes on blending the back buffer in
// until it stops changing; after that the platform only hears that the frame passed.
void PresentAtRest(Game& game);

// The next frame is drawn whatever its key says: a new screen begins, or something
// drew into the back buffer besides the screen's drawing.
void ForgetPicture(Game& game);

}  // namespace ironfield
