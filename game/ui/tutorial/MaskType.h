#pragma once
// The shape of the hole in the tutorial's dark cover.
#include <cstdint>

enum class MaskType : std::int32_t { Circle = 0, Square = 1 };
