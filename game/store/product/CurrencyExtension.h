#pragma once
// Currency names: the name keys the currency's balance and names its sprite in the store.
#include "game/store/product/ProductEnums.h"

#include <string>
#include <string_view>

class CurrencyExtension {
  public:
    // "Coin", "Gem", "Dollar", "Rewarded" or "Energy".
    static std::string GetString(Currency currency);
    // The member whose name equals the text exactly; std::invalid_argument for any other text.
    static Currency GetCurrency(std::string_view name);
};
