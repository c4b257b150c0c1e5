#pragma once
// The player's three switches; the names are the keys of the stored setting maps.
#include <cstdint>

enum class SettingType : std::int32_t { Sound = 0, Haptic = 1, Music = 2 };
