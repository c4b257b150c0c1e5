#pragma once
// Ids of screen moves that the game waits on, kept below both the screens and the game flow.
#include <string_view>

namespace UITweens {

// The main menu's start move (camera, button, backgrounds), while it runs.
inline constexpr std::string_view MainMenuStart = "MainMenuStart";

} // namespace UITweens
