#pragma once
// An entry of GameInstaller::Payers: the payer asset for a price type (null when unset).
#include "game/store/payers/IPayer.h"
#include "game/store/product/ProductEnums.h"

#include <memory>

struct PriceTypeGiverTuple {
    PriceType priceType = PriceType::IAP;
    std::shared_ptr<BasePayer> payer;
};
