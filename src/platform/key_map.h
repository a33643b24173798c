#pragma once

namespace ironfield {

// The virtual-key code the game uses for a physical key (an SDL scancode), as a
// US layout gives it: A = 65, 0 = 48, F1 = 112, left arrow = 37, Ctrl = 17,
// numpad 0 = 96, ";" = 186 ... 0 for a key the game has no code for.
int VirtualKeyFromScancode(int scancode);

}  // namespace ironfield
