#pragma once
// The game's state as JSON, for scripts that ask for it (`state FILE`): what a test
// checks without reading pixels.
#include <string>

namespace ironfield {

struct Game;

// The state as one JSON object: the screen, the notice, the view and the battle's
// records. The README lists the fields.
std::string StateJson(const Game& game);

// Writes the state files that the platform asked for of the frame just presented.
// A file that cannot be written is reported on stderr; the game goes on.
void WriteRequestedStates(Game& game);

}  // namespace ironfield
