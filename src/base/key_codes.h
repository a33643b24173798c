#pragma once
// The virtual-key codes the game reads: the index of a key in KeyStates, in a
// recording's frames and in a script's key commands. The platform turns physical
// keys into these numbers (A = 65, left arrow = 37, Ctrl = 17, F1 = 112, ...).
namespace ironfield {

enum KeyCode : int {
    KeyBackspace = 8,
    KeyEnter = 13,
    KeyCtrl = 17,
    KeyPause = 19,
    KeyEscape = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyRight = 39,
    KeyDelete = 46,
    Key0 = 48,
    Key9 = 57,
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
    KeyY = 89,
    KeyZ = 90,
    KeyF1 = 112,
};

}  // namespace ironfield
