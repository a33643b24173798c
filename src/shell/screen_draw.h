#pragma once
// The fixed decorations of the menu screens, the notice panel and the menu controls,
// all drawn onto the back buffer.

namespace ironfield {

struct Game;

void DrawLoadingBar(Game& game);
void DrawSettingsPanels(Game& game);
void DrawMapPreviews(Game& game);
void DrawEditorPanels(Game& game);
void DrawNotice(Game& game);
void DrawControls(Game& game);

}  // namespace ironfield
