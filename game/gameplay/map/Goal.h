#pragma once
// A colour goal declared with the map records; nothing in the game reads it.
#include "game/gameplay/stacks/StackColor.h"

struct Goal {
    StackColor color = StackColor::Default;
};
