#pragma once
#include "base/notice.h"

namespace ironfield {

// The notice panel over the running screen: while it is open the screen keeps
// drawing, its updates stop and only "Ok" takes the mouse.
struct NoticePanel {
    bool NoticeOpen = false;
    Notice shown;  // what the panel says; a second notice overwrites the first
};

}  // namespace ironfield
