#pragma once
// The fixed decorations of the menu screens, the notice panel and the menu controls,
// each drawn onto the back buffer from what it shows.
#include <cstdint>
#include <string>

namespace ironfield {

struct Menu;
struct MapList;
struct Notice;
class PictureKey;
struct Surface;
struct TextCache;

// The loading bar after `steps` loading steps, with the status line above it.
void DrawLoadingBar(Surface& target, TextCache& text, const std::string& status, int32_t steps);
void KeyLoadingBar(const std::string& status, int32_t steps, PictureKey& key);
void DrawSettingsPanels(Surface& target, TextCache& text);
void DrawMapPreviews(Surface& target, TextCache& text, const MapList& maps);
void KeyMapPreviews(const MapList& maps, PictureKey& key);
void DrawEditorPanels(Surface& target, TextCache& text);
// The notice panel; "Ok" lights up under the mouse.
void DrawNotice(Surface& target, TextCache& text, const Notice& notice, int32_t mouseX, int32_t mouseY);
// What the notice panel is drawn from.
void KeyNotice(const Surface& target, const Notice& notice, int32_t mouseX, int32_t mouseY, PictureKey& key);

// Every 30th update step a text field's caret changes phase (a focused field blinks).
// Runs in every frame whose controls are drawn, whether or not the frame is drawn.
void BlinkCarets(Menu& menu, int32_t updateSteps);
// The controls of the screen, each in the look of its state.
void DrawControls(Surface& target, TextCache& text, const Menu& menu);
// What the controls are drawn from: each one's look, place, caption or text, picture.
void KeyControls(const Menu& menu, PictureKey& key);

}  // namespace ironfield
