#include "shell/resting_picture.h"

#include <utility>

#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/screen_loop.h"
#include "shell/screen_table.h"

namespace ironfield {

namespace {

// The whole frame's key: the row drawing it, the state (the overlays follow it), how
// the window takes the picture, the screen's own picture and the overlays over it.
// False when some part of the picture has no key this frame.
bool KeyFrame(const Game& game, const ScreenRow& row, PictureKey& key) {
    key.Add(reinterpret_cast<uintptr_t>(&row)).Add(game.ScreenState);
    key.Add(game.options.Use_SmoothGraphics).Add(game.display.PresentAlpha);
    return row.picture && row.picture(game, key) && KeyFrameOverlays(game, key);
}

}  // namespace

// Drawing may leave marks that only the next frame shows: the battle and the editor
// paint the base rings and route points into their map picture after copying it to
// the back buffer. Painted again over themselves they come out the same, so after a
// changed frame one more drawn frame shows them, and the frames after it are alike.
bool FrameNeedsDrawing(Game& game, const ScreenRow& row) {
    RestingPicture& rest = game.display.rest;
    rest.next.Clear();
    const bool keyed = KeyFrame(game, row, rest.next);
    const bool changed = !keyed || !rest.known || !(rest.next == rest.drawn);
    const bool draw = changed || rest.drawAgain || rest.drawEveryFrame;
    rest.drawAgain = changed;
    rest.known = keyed;
    if (keyed) std::swap(rest.drawn, rest.next);
    if (draw) ++rest.framesDrawn;
    return draw;
}

void PresentAtRest(Game& game) {
    Display& d = game.display;
    if (!d.rest.shownSettled) {
        PresentFrame(game);
        return;
    }
    // The window keeps its picture; it is only drawn again if it was uncovered or resized.
    game.platform.Present(d.Shown, d.BackBuffer, false);
}

void ForgetPicture(Game& game) { game.display.rest.known = false; }

}  // namespace ironfield
