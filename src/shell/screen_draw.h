#pragma once
// The fixed decorations of the menu screens, the notice panel and the menu controls,
// each drawn onto the back buffer from what it shows.
#include <cstdint>
#include <string>

namespace ironfield {

struct Menu;
struct MapList;
struct Notice;
struct Surface;
struct TextCache;

// The loading bar after `steps` loading steps, with the status line above it.
void DrawLoadingBar(Surface& target, TextCache& text, const std::string& status, int32_t steps);
void DrawSettingsPanels(Surface& target, TextCache& text);
void DrawMapPreviews(Surface& target, TextCache& text, const MapList& maps);
void DrawEditorPanels(Surface& target, TextCache& text);
// The notice panel; "Ok" lights up under the mouse.
void DrawNotice(Surface& target, TextCache& text, const Notice& notice, int32_t mouseX, int32_t mouseY);
// The controls of the screen; a focused field's caret blinks with the update count.
void DrawControls(Surface& target, TextCache& text, Menu& menu, int32_t updateSteps);

}  // namespace ironfield
