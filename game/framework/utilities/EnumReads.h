#pragma once
// An enumeration member in a data asset, given by its name or by its number. A name that is
// no member throws std::invalid_argument ("Payers[0]: \"Cash\" is not a member of PriceType");
// anything else goes through the checked whole-number read (engine::AssetValueError when it is
// not one).
#include "engine/resources/AssetValues.h"
#include "game/framework/utilities/EnumTraits.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// parse gives the member of that name, or nothing; enumName is the type's name in messages.
template <typename E, typename Parse>
E ReadEnumMember(const nlohmann::json& value, const std::string& what, std::string_view enumName,
                 Parse parse) {
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (std::optional<E> member = parse(name)) {
            return *member;
        }
        throw std::invalid_argument(what + ": \"" + name + "\" is not a member of " + std::string(enumName));
    }
    return static_cast<E>(engine::AssetInt32(value, what));
}

// The same for an enumeration described by EnumTraits.
template <DescribedEnum E> E ReadEnumMember(const nlohmann::json& value, const std::string& what) {
    return ReadEnumMember<E>(value, what, EnumTraits<E>::Name,
                             [](const std::string& name) -> std::optional<E> {
                                 for (const EnumMember<E>& m : EnumTraits<E>::Members()) {
                                     if (m.name == name) {
                                         return m.value;
                                     }
                                 }
                                 return std::nullopt;
                             });
}
