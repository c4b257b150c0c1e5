/*
 * Translates between number kinds and the type names stored with balances. Reading compares only
 * the part before the first comma with FullName, so the rest of a stored name does not matter.
 */
#include "game/framework/data/TypeStringTuple.h"

// The text before the comma must stay equal to FullName(type), or FromTypeName would not recognise
// what was written.
std::string_view TypeStringTuple::AssemblyQualifiedName(NumberType type) {
    if (type == NumberType::BigInteger) {
        return "System.Numerics.BigInteger, System.Numerics, Version=4.0.0.0, Culture=neutral, "
               "PublicKeyToken=b77a5c561934e089";
    }
    return "System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

std::string_view TypeStringTuple::StoredTypeName() const {
    // The view may point into otherTypeName, so it must not outlive this tuple or a change to that
    // member.
    return otherTypeName.empty() ? AssemblyQualifiedName(Type) : std::string_view(otherTypeName);
}

std::string_view TypeStringTuple::FullName(NumberType type) {
    return type == NumberType::BigInteger ? "System.Numerics.BigInteger" : "System.Single";
}

std::optional<NumberType> TypeStringTuple::FromTypeName(std::string_view name) {
    // Without a comma, find gives npos and the whole text is taken. Trailing spaces are then cut,
    // so "System.Single , x" gives Single; leading spaces are kept and match nothing.
    std::string_view full = name.substr(0, name.find(','));
    while (!full.empty() && full.back() == ' ') {
        full.remove_suffix(1);
    }
    for (NumberType type : {NumberType::Single, NumberType::BigInteger}) {
        if (full == FullName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

std::string TypeStringTuple::ToString() const {
    return "TypeStringTuple { Type = " + std::string(FullName(Type)) + ", value = " + value + " }";
}
