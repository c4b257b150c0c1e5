#pragma once
// Queries over the SubcategoryOf markers of described enumerations. Failures are
// programming errors and throw std::invalid_argument.
#include "game/framework/utilities/EnumTraits.h"

#include <stdexcept>
#include <vector>

class CategoryExtensions {
  public:
    // For every marked member of T in declaration order: the member when its category is
    // cat, otherwise T's member named "None". Unmarked members give nothing.
    template <DescribedEnum T> static std::vector<T> GetSubcategories(const EnumValue& cat) {
        std::vector<T> result;
        for (const EnumMember<T>& m : EnumTraits<T>::Members()) {
            if (!m.subcategoryOf) {
                continue;
            }
            if (m.subcategoryOf->Category() == cat) {
                result.push_back(m.value);
            } else {
                result.push_back(NoneOf<T>());
            }
        }
        return result;
    }

    // Whether sub's marker names cat; throws when sub's member carries no marker.
    static bool IsSubcategoryOf(const EnumValue& sub, const EnumValue& cat);

  private:
    template <DescribedEnum T> static T NoneOf() {
        for (const EnumMember<T>& m : EnumTraits<T>::Members()) {
            if (m.name == "None") {
                return m.value;
            }
        }
        throw std::invalid_argument("Requested value 'None' was not found.");
    }
};
