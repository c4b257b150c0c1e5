#pragma once
// The contract of the product providers (slot order kept). Lookups return the catalogue's
// own records, valid for the run; callers must not keep a product list across Initialize.
#include "engine/core/Delegate.h"
#include "game/framework/utilities/DateTime.h"
#include "game/store/product/ProductCollection.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

using Action = engine::Delegate<void()>;

// The verdict and, for TimeLimit, the time until the product sells again (zero otherwise).
using PurchaseCheck = std::pair<PurchaseCheckResult, TimeSpan>;

class IProductManagementProvider {
  public:
    virtual ~IProductManagementProvider() = default;
    virtual std::unique_ptr<IProductManagementProvider> CreateSelf() const = 0;
    // Loads the catalogue once and calls onReady once usable; a second call does nothing.
    virtual void Initialize(Action onReady) = 0;
    // The catalogue's categories; null before Initialize or when the asset is missing.
    virtual std::vector<ProductTypeBlock>* GetProductCollections() = 0;
    // The first product with the id in catalogue order, or null; storeType gets its category.
    virtual ListOfProductBlock* GetProductBlock(const std::string& id, ProductBlockType& storeType) = 0;
    // The product list of the first category of the type (the catalogue's own), or null.
    virtual std::vector<ListOfProductBlock>* GetProductBlocks(ProductBlockType productStoreType) = 0;
    // Every product with the price type, in catalogue order.
    virtual std::vector<ListOfProductBlock*> GetProductBlocks(PriceType priceType) = 0;
    virtual void Purchase(const std::string& productId, Action onComplete, Action onFailed,
                          const std::string& customId) = 0;
    virtual PurchaseCheck CanPurchase(const std::string& productId) = 0;
    // The sprite at "ProductIcons/{type}/{subType}", or null when there is none.
    virtual const engine::Sprite* GetProductIcon(ProductBlockType type, ProductBlockSubType subType) = 0;
};
