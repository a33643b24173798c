#pragma once
#include "shell/notice.h"

namespace ironfield {

struct Game;

// Opens the notice over the running screen.
void OpenNotice(NoticePanel& panel, Notice notice);

// A mouse release while the notice is open: "Ok" (900, 490, 100 x 50, strictly inside) closes it.
void NoticeReleaseCheck(Game& game);

}  // namespace ironfield
