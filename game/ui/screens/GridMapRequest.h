#pragma once
// The in-game overlay asks the grid for the current level's map on a start and a restart
// and drops the answer; this is that request.
#include <cstdint>

void RequestGridMap(std::int32_t level);
