#pragma once
// The group of a pool; DestroyAll(tag) takes back the objects of one group.
#include <cstdint>

enum class PoolTags : std::int32_t { Level = 0, UI = 1, Meta = 2 };
