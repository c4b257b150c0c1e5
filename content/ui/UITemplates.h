#pragma once
// Registers the UI templates: "UI/BaseCanvas" (a scaled canvas whose first child is the
// layer's input blocker, inactive) and the screens built so far under their layer folders.
namespace content::ui {

void RegisterUITemplates();

// The parts of RegisterUITemplates, for tests that need only one.
void RegisterBaseCanvasTemplate();
void RegisterTutorialBlockerTemplate();

} // namespace content::ui
