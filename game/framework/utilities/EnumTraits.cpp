#include "game/framework/utilities/EnumTraits.h"

// Defined with the descriptions it reads, so that EnumValue.h needs nothing of them.
std::string EnumValue::Name() const {
    for (const EnumMemberInfo& m : _type->members) {
        if (m.value == _value) {
            return std::string(m.name);
        }
    }
    return std::to_string(_value);
}
