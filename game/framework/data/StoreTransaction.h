#pragma once
// One completed purchase in the game data's purchase history.
#include "game/framework/utilities/DateTime.h"

#include <cstdint>
#include <string>
#include <utility>

struct StoreTransaction {
    StoreTransaction() = default;
    StoreTransaction(std::int32_t amount, DateTime time, std::string transactionId = {})
        : Amount(amount), TransactionTime(time), TransactionId(std::move(transactionId)) {}

    std::int32_t Amount = 0;
    DateTime TransactionTime{};
    // The store's id of the payment this record gives, for a store purchase; empty for a
    // purchase in game currency and for records written before ids were kept. Stored as
    // "TransactionId" after "TransactionTime", and only when not empty.
    std::string TransactionId;

    bool operator==(const StoreTransaction&) const = default;
};
