#pragma once
// Registers the UI templates: "UI/BaseCanvas" (a scaled canvas whose first child is the
// layer's input blocker, inactive) and the screens under their layer folders: the intro,
// the main menu, the in-game overlay, the level-end screen and the tutorial overlay.
#include <array>
#include <string_view>

namespace content::ui {

// The floating-message pools and their templates, by kind: FromBelow, FromAbove, HideOut,
// MoveUpAndHide (declared in "PoolContainers/UIPools").
inline constexpr std::array<std::string_view, 4> FloatingTextPools{
    "FloatingText_FromBelow", "FloatingText_FromAbove", "FloatingText_HideOut", "FloatingText_MoveUpAndHide"};
inline constexpr std::array<std::string_view, 4> FloatingTextPrefabs{
    "Prefabs/FloatingTexts/BelowFloatingText", "Prefabs/FloatingTexts/AboveFloatingText",
    "Prefabs/FloatingTexts/HideOutFloatingText", "Prefabs/FloatingTexts/MoveAndHideFloatingText"};

void RegisterUITemplates();

// The parts of RegisterUITemplates, for tests that need only one.
void RegisterBaseCanvasTemplate();
void RegisterTutorialBlockerTemplate();
void RegisterScreenTemplates();
// The floating-text blocker (placed by FloatingTextBlocker::PlaceUnderBlockerCanvas) and its
// message templates.
void RegisterFloatingTextTemplates();

} // namespace content::ui
