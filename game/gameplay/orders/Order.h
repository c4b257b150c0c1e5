#pragma once
// One customer's order: the colour wanted and the number of stacks still to take.
// Level maps store a level's orders in queue order; the tracker lowers the count of its
// own copy of the active order, never the map's.
#include "game/gameplay/stacks/StackColor.h"

#include <cstdint>

struct Order {
    Order() = default;
    Order(StackColor color, std::int32_t orderCount) : Color(color), OrderCount(orderCount) {}
    Order(const Order& order) = default;
    Order& operator=(const Order& order) = default;

    StackColor Color = StackColor::Default;
    std::int32_t OrderCount = 0;
};
