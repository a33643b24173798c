#pragma once
// The player's keys: Escape, then driving, then the battle toggles and the route
// point keys. Runs once per logic tick while no notice is open.
#include "battle/battle_events.h"

namespace ironfield {

struct BattleSim;

// Virtual-key codes the battle reads.
enum BattleKey : int {
    KeyCtrl = 17,
    KeyEscape = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyRight = 39,
    KeyDelete = 46,
    KeyA = 65,
    KeyB = 66,
    KeyD = 68,
    KeyM = 77,
    KeyO = 79,
    KeyP = 80,
    KeyQ = 81,
    KeyS = 83,
    KeyT = 84,
    KeyV = 86,
    KeyW = 87,
};

void PlayerControls(BattleSim& sim, BattleEvents& events);

}  // namespace ironfield
