#pragma once
// One section of the store screen: the banner of its category type, then one view per
// product. Banner and views come from the pools "{type}_Store_Banner" and
// "{type}_Store_Product"; every view's purchase goes to ProductManager::Purchase.
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "game/store/product/ProductCollection.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine
class BaseProductBanner;
class BaseStoreProduct;

class BaseStoreCategoryContainer : public engine::Component {
  public:
    // Set by the template: the parent of the product views.
    engine::Transform* contentTransform = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    virtual void Initialize(ProductBlockType storeType, const std::string& title,
                            const std::string& description);
    void CreateProducts(ProductBlockType storeType, const std::vector<ListOfProductBlock>& products);
    // As the first child of the container; null when the pool is missing (logged by the pool).
    BaseProductBanner* InstantiateBanner(ProductBlockType storeType);
    BaseStoreProduct* InstantiateProduct(ProductBlockType storeType);

    ProductBlockType StoreType() const { return _storeType; }
    BaseProductBanner* Banner() const { return _banner; }
    const std::vector<BaseStoreProduct*>& Products() const { return _products; }

  protected:
    ProductBlockType _storeType = ProductBlockType::Currency;
    BaseProductBanner* _banner = nullptr;
    std::vector<BaseStoreProduct*> _products;

  private:
    // The one handler every view's OnPurchase gets.
    static void PurchaseProduct(const ListOfProductBlock& product, engine::Delegate<void()> onComplete,
                                engine::Delegate<void()> onFailed);
};
