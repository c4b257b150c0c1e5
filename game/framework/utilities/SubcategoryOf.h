#pragma once
// The marker that ties a member of one enumeration to its category, a member of another.
// At most one per member (EnumMember::subcategoryOf). Built from a value that is not a
// described enumeration member, it has no category.
#include "game/framework/utilities/EnumValue.h"

#include <optional>

class SubcategoryOf {
  public:
    SubcategoryOf() = default;
    template <typename V> explicit SubcategoryOf(V category) {
        if constexpr (DescribedEnum<V>) {
            _category = EnumValue(category);
        }
    }

    const std::optional<EnumValue>& Category() const { return _category; }

  private:
    std::optional<EnumValue> _category;
};
