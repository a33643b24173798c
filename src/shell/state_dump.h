#pragma once
// The game's state as JSON, for scripts and tests: the screen, the notice, the
// view and the battle's records. The README lists the fields.
#include <string>

namespace ironfield {

struct Game;

std::string GameStateJson(const Game& game);

// Writes GameStateJson to `path`; false when the file cannot be written.
bool WriteGameState(const Game& game, const std::string& path);

}  // namespace ironfield
