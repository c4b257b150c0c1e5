#pragma once
// The payer of store-priced products under the game-currency provider: the product form
// succeeds at once and charges nothing (the store takes the money, not the game); the price
// form fails at once. CanPay is always true.
#include "game/store/payers/IPayer.h"

class BasicInAppPurchasePayer final : public BasePayer {
  public:
    void Pay(const ListOfProductBlock&, engine::Delegate<void()> onComplete,
             engine::Delegate<void()>) override {
        if (onComplete) {
            onComplete();
        }
    }
    void Pay(const PriceBlock&, engine::Delegate<void()>, engine::Delegate<void()> onFail) override {
        if (onFail) {
            onFail();
        }
    }
    bool CanPay(const PriceBlock&) override { return true; }
};
