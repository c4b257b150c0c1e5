/*
 * Converts a currency to its member name and back.
 */
#include "game/store/product/CurrencyExtension.h"

#include <stdexcept>

std::string CurrencyExtension::GetString(Currency currency) {
    return MemberName(currency);
}

Currency CurrencyExtension::GetCurrency(std::string_view name) {
    // Compares whole names, case included: "Gem" is found, while "gem" runs through the list and
    // ends in the exception.
    for (const EnumMember<Currency>& m : EnumTraits<Currency>::Members()) {
        if (m.name == name) {
            return m.value;
        }
    }
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
}
