#pragma once
// Track keys; each value equals its name. Systems that feed or listen to further keys
// reopen the namespace in their own headers.
#include <string_view>

namespace TrackType {
inline constexpr std::string_view CurrencyGained = "CurrencyGained";
inline constexpr std::string_view CurrencySpend = "CurrencySpend";
inline constexpr std::string_view LevelUp = "LevelUp";
inline constexpr std::string_view AdWatched = "AdWatched";
inline constexpr std::string_view ScreenChanged = "ScreenChanged";
} // namespace TrackType
