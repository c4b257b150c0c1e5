#pragma once
// Takes a product's price through the payer configured for its price type
// (GameInstaller::Instance()->Payers). A payer once found is cached for the current
// Application's run; a type without one logs "Payer not found for " and its name each time
// it is asked for, and then a payment fails (OnFail) and CanPay is false.
#include "engine/core/Delegate.h"
#include "game/store/payers/IPayer.h"
#include "game/store/product/ProductCollection.h"

class PayerService {
  public:
    static void Pay(const ListOfProductBlock& productBlock, engine::Delegate<void()> OnComplete,
                    engine::Delegate<void()> OnFail);
    static void Pay(const PriceBlock& priceBlock, PriceType priceType, engine::Delegate<void()> OnComplete,
                    engine::Delegate<void()> OnFail);
    static bool CanPay(const PriceBlock& priceBlock, PriceType priceType);
    static IPayer* GetPayer(PriceType priceType);
};
