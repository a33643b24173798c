#pragma once
#include <cstdint>
#include <string>

namespace ironfield {

// The game's only message box.
struct Notice {
    bool NoticeOpen = false;
    std::string NoticeTitle;
    std::string NoticeLine1, NoticeLine2, NoticeLine3, NoticeLine4;
    int32_t NoticeNextState = 0;
    bool NoticeHasNextState = false;
    bool NoticeIsError = false;
};

}  // namespace ironfield
