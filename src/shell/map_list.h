#pragma once

namespace ironfield {

struct Game;

// Lists the maps anew, brings SelectedMap back into the list when maps were removed,
// and redraws the three previews.
void RefreshMapList(Game& game);

}  // namespace ironfield
