#pragma once
#include <string>

namespace ironfield {

struct Game;

// Prepares the log, the pictures, the options and the pacing. False with a message
// when a picture the menus cannot do without is missing.
bool StartGame(Game& game, std::string& error);

// Start-up, then the chain of screens until the player quits. Returns the exit status.
int RunGame(Game& game);

}  // namespace ironfield
