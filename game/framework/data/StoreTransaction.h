#pragma once
// One completed purchase in the game data's purchase history.
#include "game/framework/utilities/DateTime.h"

#include <cstdint>

struct StoreTransaction {
    std::int32_t Amount = 0;
    DateTime TransactionTime{};

    bool operator==(const StoreTransaction&) const = default;
};
