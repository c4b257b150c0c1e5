#pragma once
// Gives coins or gems: adds the item's amount to the balance of its currency (saved and
// announced by the exchange manager), then calls onComplete. A Currency item whose subtype
// is neither Gem nor Coin is a catalogue error: logged, and onFail is called.
#include "game/store/givers/IGiver.h"
#include "game/store/product/ProductEnums.h"

#include <map>

class BasicCurrencyGiver final : public BaseGiver {
  public:
    BasicCurrencyGiver();
    void Give(const ProductBlock& productBlock, engine::Delegate<void()> onComplete,
              engine::Delegate<void()> onFail) override;

    std::map<ProductBlockSubType, Currency> currencyTypes;
};
