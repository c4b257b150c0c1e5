#pragma once
// Registers the UI templates: "UI/BaseCanvas" (a scaled canvas whose first child is the
// layer's input blocker, inactive) and the screens under their layer folders: the intro,
// the main menu, the in-game overlay, the level-end screen and the tutorial overlay.
namespace content::ui {

void RegisterUITemplates();

// The parts of RegisterUITemplates, for tests that need only one.
void RegisterBaseCanvasTemplate();
void RegisterTutorialBlockerTemplate();
void RegisterScreenTemplates();

} // namespace content::ui
