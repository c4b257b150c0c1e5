#pragma once
// Charges a price in game currency: when the balance of the price's currency (0 when it has
// none) is at least the amount, the amount is taken (saved and announced) and onComplete
// runs; otherwise onFail runs and nothing is charged.
#include "game/store/payers/IPayer.h"

class BasicInGamePayer final : public BasePayer {
  public:
    void Pay(const ListOfProductBlock& product, engine::Delegate<void()> onComplete,
             engine::Delegate<void()> onFail) override;
    void Pay(const PriceBlock& priceBlock, engine::Delegate<void()> onComplete,
             engine::Delegate<void()> onFail) override;
    bool CanPay(const PriceBlock& priceBlock) override;
};
