/*
 * Names the kinds of value a condition can test and pairs one kind with its integer bounds.
 */
#pragma once
#include "game/framework/utilities/EnumTraits.h"

#include <cstdint>

enum class RequirementType : std::int32_t { Level = 0, Coin = 1, Gem = 2 };

template <> struct EnumTraits<RequirementType> {
    static constexpr std::string_view Name = "RequirementType";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<RequirementType>> Members() {
        return {{RequirementType::Level, "Level"},
                {RequirementType::Coin, "Coin"},
                {RequirementType::Gem, "Gem"}};
    }
};

// A condition to test: the value of the type within [MinValue, MaxValue].
struct RequirementTypeValueTuple {
    ::RequirementType RequirementType = ::RequirementType::Level;
    // Left at 0 and 0, the bounds accept only a value of exactly 0; a minimum above the maximum
    // accepts nothing.
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
};
