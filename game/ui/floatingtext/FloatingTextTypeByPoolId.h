#pragma once
// Which pool the floating-text blocker takes a message of one kind from.
#include "game/ui/floatingtext/FloatingTextEvents.h"

#include <string>

struct FloatingTextTypeByPoolId {
    FloatingTextType floatingTextType = FloatingTextType::FromBelow;
    std::string poolId;
};
