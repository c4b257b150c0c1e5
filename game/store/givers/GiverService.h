#pragma once
// Hands out a product's contents through the giver configured for each item's type
// (GameInstaller::Instance()->Givers). A giver once found is cached for the current
// Application's run; a type without one logs "Giver not found for " and its name each time
// it is asked for. Callbacks run inside the call with the givers of this system.
#include "engine/core/Delegate.h"
#include "game/store/givers/IGiver.h"
#include "game/store/product/ProductCollection.h"

#include <vector>

class GiverService {
  public:
    // An empty list calls onComplete once. Otherwise every item goes to its giver with the
    // same callbacks, in order, so onComplete runs once per item given; an item whose type
    // has no giver gets onFail instead.
    static void Give(const std::vector<ProductBlock>& productBlocks, engine::Delegate<void()> onComplete,
                     engine::Delegate<void()> onFail);
    static IGiver* GetGiver(ProductBlockType productBlockType);
};
