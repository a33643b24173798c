#pragma once
// What a notice says. The game's only message box shows a title and up to four lines,
// in the normal or the error colours, and may lead to another screen once "Ok"
// dismisses it. The map editor's actions report their results in it; the shell opens
// and draws it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ironfield {

struct Notice {
    Notice() = default;
    Notice(std::string title, std::vector<std::string> lines, bool isError,
           std::optional<int32_t> nextState = std::nullopt)
        : NoticeTitle(std::move(title)), NoticeLines(std::move(lines)), NoticeIsError(isError),
          NoticeNextState(nextState) {}

    std::string NoticeTitle;
    std::vector<std::string> NoticeLines;  // drawn one under the other; the panel has room for four
    bool NoticeIsError = false;
    std::optional<int32_t> NoticeNextState;  // the ScreenState that "Ok" sets, if any

    bool operator==(const Notice&) const = default;
};

}  // namespace ironfield
