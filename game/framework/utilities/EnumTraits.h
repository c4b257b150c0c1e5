#pragma once
// The table that stands in for reflection over an enumeration. Describe one beside its
// declaration:
//   template <> struct EnumTraits<Fruit> {
//       static constexpr std::string_view Name = "Fruit";   // full name used in messages
//       static constexpr bool Flags = false;                // marked as a set of bit flags
//       static std::vector<EnumMember<Fruit>> Members() {   // in declaration order
//           return {{Fruit::None, "None"}, {Fruit::Apple, "Apple", SubcategoryOf(Food::Tree)}};
//       }
//   };
#include "game/framework/utilities/EnumValue.h"
#include "game/framework/utilities/SubcategoryOf.h"

#include <optional>
#include <string_view>
#include <vector>

template <typename E> struct EnumMember {
    E value;
    std::string_view name;
    std::optional<SubcategoryOf> subcategoryOf = std::nullopt;
};

struct EnumMemberInfo {
    std::string_view name;
    std::int64_t value;
    std::optional<SubcategoryOf> subcategoryOf;
};

// The run-time description of one enumeration; one per enumeration, kept for the run.
struct EnumInfo {
    std::string_view name;
    bool flags = false;
    std::vector<EnumMemberInfo> members;
};

template <DescribedEnum E> const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = [] {
        EnumInfo i;
        i.name = EnumTraits<E>::Name;
        i.flags = EnumTraits<E>::Flags;
        for (const EnumMember<E>& m : EnumTraits<E>::Members()) {
            i.members.push_back({m.name, static_cast<std::int64_t>(m.value), m.subcategoryOf});
        }
        return i;
    }();
    return info;
}
