#pragma once
// A recorded battle: everything needed to play it again without the game folder
// (the map's cells, its route points, the seed, the options, the player's choice and
// the start clock), each frame's input as the rules saw it, and how the battle ended.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/frame_input.h"
#include "bots/waypoints.h"

namespace ironfield {

// How a recorded battle began.
struct BattleSetup {
    int16_t mapIndex = 0;        // highest cell index; the grid is (mapIndex + 1)² cells
    std::vector<uint8_t> grid;   // kind ids, row by row
    std::vector<BotWaypoint> waypoints{1};  // element 0 blank, as in the game
    uint32_t seed = 0;           // the random generator's seed as the tanks are placed
    uint32_t startClock = 0;     // the game clock when the start countdown began
    RuleOptions options;         // the options as the battle was set up
    BattleChoice choice;         // player's name, tank type, the catalogue's tick rate
};

// How a recorded battle ended: the live battle's state hash after its last frame.
struct BattleEnding {
    uint64_t hash = 0;
    uint32_t frames = 0;
    int32_t ticks = 0;
    int16_t winner = 0;  // team index, 0 when no team won
};

struct Recording {
    BattleSetup setup;
    std::vector<FrameInput> frames;
    BattleEnding ending;
};

}  // namespace ironfield
