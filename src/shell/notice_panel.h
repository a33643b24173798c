#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace ironfield {

struct Game;

// Opens the notice over the running screen; lines not given are empty. A second
// notice overwrites the first.
void OpenNotice(Game& game, const std::string& title, const std::string& line1, const std::string& line2,
                const std::string& line3, bool isError, std::optional<int32_t> nextState);

// A mouse release while the notice is open: "Ok" (900, 490, 100 x 50, strictly inside) closes it.
void NoticeReleaseCheck(Game& game);

}  // namespace ironfield
