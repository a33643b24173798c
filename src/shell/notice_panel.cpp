#include "shell/notice_panel.h"

#include "shell/game.h"
#include "world/geometry.h"

namespace ironfield {

void OpenNotice(Game& game, const std::string& title, const std::string& line1, const std::string& line2,
                const std::string& line3, bool isError, std::optional<int32_t> nextState) {
    Notice& n = game.notice;
    n.NoticeTitle = title;
    n.NoticeLine1 = line1;
    n.NoticeLine2 = line2;
    n.NoticeLine3 = line3;
    n.NoticeLine4.clear();
    n.NoticeIsError = isError;
    n.NoticeHasNextState = nextState.has_value();
    if (nextState) n.NoticeNextState = *nextState;
    n.NoticeOpen = true;
}

void NoticeReleaseCheck(Game& game) {
    const Display& d = game.display;
    float left = d.BufferWidth / 2 + 180;
    float top = d.BufferHeight / 2 + 40;
    if (!PointInRect(left, top, 100, 50, float(game.input.MouseX), float(game.input.MouseY))) return;
    Notice& n = game.notice;
    if (n.NoticeHasNextState) game.ScreenState = n.NoticeNextState;
    n.NoticeIsError = false;
    n.NoticeOpen = false;
}

}  // namespace ironfield
