#pragma once
// A colour goal declared with the map records; nothing refers to it yet.
#include "game/gameplay/stacks/StackColor.h"

struct Goal {
    StackColor color = StackColor::Default;
};
