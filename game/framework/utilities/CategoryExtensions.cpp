/*
 * Finds the described member with the value's name and compares its marker's category; a number
 * matching no member throws too.
 */
#include "game/framework/utilities/CategoryExtensions.h"

#include <string>

bool CategoryExtensions::IsSubcategoryOf(const EnumValue& sub, const EnumValue& cat) {
    std::string name = sub.Name();
    for (const EnumMemberInfo& m : sub.Type().members) {
        if (m.name == name && m.subcategoryOf) {
            return m.subcategoryOf->Category() == cat;
        }
    }
    throw std::invalid_argument("Subcategory " + name + " has no category.");
}
