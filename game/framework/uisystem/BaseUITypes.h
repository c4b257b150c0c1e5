#pragma once
// The screen layers, one canvas each. A higher layer draws above a lower one; each layer's
// canvas is named "{member}Canvas" and its screen templates lie in "UI/{member}".
#include <array>
#include <cstdint>
#include <string>

enum class BaseUITypes : std::int32_t { Panel = 0, Popup = 1, Overlay = 2, Blocker = 3 };

inline constexpr std::array<BaseUITypes, 4> AllBaseUITypes{BaseUITypes::Panel, BaseUITypes::Popup,
                                                           BaseUITypes::Overlay, BaseUITypes::Blocker};

// The member name ("Panel"), or the decimal value for a value without one.
std::string BaseUITypesName(BaseUITypes type);
