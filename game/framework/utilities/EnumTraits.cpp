#include "game/framework/utilities/EnumValue.h"

#include "game/framework/utilities/EnumTraits.h"

std::string EnumValue::Name() const {
    for (const EnumMemberInfo& m : _type->members) {
        if (m.value == _value) {
            return std::string(m.name);
        }
    }
    return std::to_string(_value);
}
