#pragma once
// An entry of GameInstaller::Givers: the giver asset for a content type (null when unset).
#include "game/store/givers/IGiver.h"
#include "game/store/product/ProductEnums.h"

#include <memory>

struct ProductBlockTypeGiverTuple {
    ProductBlockType productBlockType = ProductBlockType::Currency;
    std::shared_ptr<BaseGiver> giver;
};
