/*
 * Opens the notice panel, and closes it on a release over its "Ok" button, which may also move the
 * game to the screen the notice names.
 */
#include "shell/notice_panel.h"

#include <utility>

#include "shell/game.h"
#include "world/geometry.h"

namespace ironfield {

void OpenNotice(NoticePanel& panel, Notice notice) {
    panel.shown = std::move(notice);
    panel.NoticeOpen = true;
}

void NoticeReleaseCheck(Game& game) {
    const Display& d = game.display;
    // These are the offsets DrawNotice uses from the centre; on a 1440 x 900 buffer the button
    // starts at 900, 490.
    float left = d.BufferWidth / 2 + 180;
    float top = d.BufferHeight / 2 + 40;
    if (!PointInRect(left, top, 100, 50, float(game.input.MouseX), float(game.input.MouseY))) return;
    NoticePanel& n = game.notice;
    // The next screen is set only when the notice carries one; otherwise the running screen stays.
    if (n.shown.NoticeNextState) game.ScreenState = *n.shown.NoticeNextState;
    n.shown.NoticeIsError = false;
    n.NoticeOpen = false;
}

}  // namespace ironfield
