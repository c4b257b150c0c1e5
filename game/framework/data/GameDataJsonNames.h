#pragma once
// The names the saved document gives the setting and tutorial keys, by value: shared by its
// writers and its reader.
#include <array>
#include <string_view>

namespace GameDataJsonNames {

inline constexpr std::array<std::string_view, 3> SettingTypeNames = {"Sound", "Haptic", "Music"};
inline constexpr std::array<std::string_view, 4> TutorialTypeNames = {"StartButton", "FirstTouch",
                                                                      "SecondTouch", "ThirdTouch"};

} // namespace GameDataJsonNames
