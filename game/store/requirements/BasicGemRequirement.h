#pragma once
// True when minValue <= the "Gem" balance <= maxValue, in single precision; no balance
// counts as 0.
#include "game/store/product/ProductEnums.h"
#include "game/store/requirements/IRequirement.h"

class BasicGemRequirement final : public BaseRequirement {
  public:
    bool Check(float minValue, float maxValue) override;
    ::Currency currencyType() const { return ::Currency::Gem; }
};
