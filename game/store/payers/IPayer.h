#pragma once
// Takes a price (slot order kept). BasePayer is the base of the payer configuration assets.
#include "engine/core/Delegate.h"

struct ListOfProductBlock;
struct PriceBlock;

class IPayer {
  public:
    virtual ~IPayer() = default;
    virtual void Pay(const ListOfProductBlock& product, engine::Delegate<void()> onComplete,
                     engine::Delegate<void()> onFail) = 0;
    virtual void Pay(const PriceBlock& priceBlock, engine::Delegate<void()> onComplete,
                     engine::Delegate<void()> onFail) = 0;
    virtual bool CanPay(const PriceBlock& priceBlock) = 0;
};

class BasePayer : public IPayer {};
