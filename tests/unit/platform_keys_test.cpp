/*
 * Checks two platform helpers without opening a window. VirtualKeyFromScancode turns SDL scancodes
 * into the game's key numbers, and FitWindowSize picks the window size from the desktop's usable
 * area.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "platform/key_map.h"
#include "platform/window_fit.h"

namespace ironfield {
namespace {

TEST(PlatformKeys, ScancodesGiveUsLayoutVirtualKeys) {
    // Letters and digits give their ASCII uppercase and digit codes, F1 to F12 give 112 to 123 and
    // keypad digits give 96 to 105. A key with no number of its own, such as mute, gives 0 like
    // the unknown scancode.
    const std::pair<SDL_Scancode, int> cases[] = {
        {SDL_SCANCODE_A, 65},         {SDL_SCANCODE_Z, 90},          {SDL_SCANCODE_1, 49},
        {SDL_SCANCODE_9, 57},         {SDL_SCANCODE_0, 48},          {SDL_SCANCODE_F1, 112},
        {SDL_SCANCODE_F12, 123},      {SDL_SCANCODE_BACKSPACE, 8},   {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_RETURN, 13},    {SDL_SCANCODE_LSHIFT, 16},     {SDL_SCANCODE_RCTRL, 17},
        {SDL_SCANCODE_LALT, 18},      {SDL_SCANCODE_PAUSE, 19},      {SDL_SCANCODE_CAPSLOCK, 20},
        {SDL_SCANCODE_ESCAPE, 27},    {SDL_SCANCODE_SPACE, 32},      {SDL_SCANCODE_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, 34},  {SDL_SCANCODE_END, 35},        {SDL_SCANCODE_HOME, 36},
        {SDL_SCANCODE_LEFT, 37},      {SDL_SCANCODE_UP, 38},         {SDL_SCANCODE_RIGHT, 39},
        {SDL_SCANCODE_DOWN, 40},      {SDL_SCANCODE_INSERT, 45},     {SDL_SCANCODE_DELETE, 46},
        {SDL_SCANCODE_KP_0, 96},      {SDL_SCANCODE_KP_9, 105},      {SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_PLUS, 107},  {SDL_SCANCODE_KP_MINUS, 109},  {SDL_SCANCODE_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187},
        {SDL_SCANCODE_COMMA, 188},    {SDL_SCANCODE_MINUS, 189},     {SDL_SCANCODE_PERIOD, 190},
        {SDL_SCANCODE_SLASH, 191},    {SDL_SCANCODE_GRAVE, 192},     {SDL_SCANCODE_LEFTBRACKET, 219},
        {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
        {SDL_SCANCODE_UNKNOWN, 0},    {SDL_SCANCODE_MUTE, 0},
    };
    for (const auto& [scancode, key] : cases) EXPECT_EQ(VirtualKeyFromScancode(scancode), key) << scancode;
}

TEST(PlatformKeys, WindowOpensAtTheBufferSizeOrScaledDownToTheDesktop) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    // The buffer is 1440 x 900, and the window may take at most 90 % of the usable area, keeping
    // the buffer's shape and truncating. For 1366 x 728, 0.9 x 728 = 655.2 gives a scale of 0.728,
    // and 1440 x 0.728 = 1048.3 becomes 1048.
    const Case cases[] = {
        {1920, 1040, 1440, 900},  // fits
        {1600, 1000, 1440, 900},  // exactly 90 %
        {1366, 728, 1048, 655},   // height limits: 655.2 / 900
        {1280, 1024, 1152, 720},  // width limits: 1152 / 1440
        {0, 0, 1, 1},             // a broken report still gives a window
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        // Width and height are outputs only. They start at zero, so a case that left them unset
        // would fail.
        FitWindowSize(c.usableWidth, c.usableHeight, width, height);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(c.width, c.height))
            << c.usableWidth << " x " << c.usableHeight;
    }
}

}  // namespace
}  // namespace ironfield
