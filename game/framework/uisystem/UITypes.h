#pragma once
// The UI type names: one per screen, each equal to its own name. A UI type name is also the
// object name of the screen's template, which is how the UI system finds the template.
#include <string_view>

namespace UITypes {

inline constexpr std::string_view IntroPanel = "IntroPanel";
inline constexpr std::string_view MainMenuPanel = "MainMenuPanel";
inline constexpr std::string_view GamePlayPanel = "GamePlayPanel";
inline constexpr std::string_view LevelEndPanel = "LevelEndPanel";
inline constexpr std::string_view TutorialBlocker = "TutorialBlocker";
inline constexpr std::string_view FloatingTextBlocker = "FloatingTextBlocker";

} // namespace UITypes
