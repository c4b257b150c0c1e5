/*
 * Turns the catalogue into store sections, reusing a section when its category type has come up
 * before. Initialize takes the categories from the product manager, gets missing containers from
 * the pool and lets each container create its product views.
 */
#include "game/store/storescreen/StoreController.h"

#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/store/product/ProductManager.h"
#include "game/store/storescreen/BaseStoreCategoryContainer.h"

#include <algorithm>

void StoreController::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Set before the catalogue is read, so if there is none the screen stays empty and later calls
    // do not try again.
    _isInitialized = true;
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    std::vector<ProductTypeBlock>* categories = locator.ProductManager()->GetProductCollections();
    if (!categories) {
        return;
    }
    for (ProductTypeBlock& category : *categories) {
        auto found = std::find_if(_contentTransforms.begin(), _contentTransforms.end(),
                                  [&](const auto& pair) { return pair.first == category.productStoreType; });
        BaseStoreCategoryContainer* container = found != _contentTransforms.end() ? found->second : nullptr;
        if (!container) {
            container = locator.PoolManager()->Instantiate<BaseStoreCategoryContainer>(
                MemberName(category.productStoreType) + "_Store_Content", {0, 0, 0},
                engine::Quaternion(0, 0, 0, 0), contentTransform);
            if (!container) {
                // Nothing is stored for the type, so a later category of the same type asks the
                // pool again.
                continue;
            }
            container->transform().SetLocalScale({1, 1, 1});
            container->Initialize(category.productStoreType, category.Name, category.Description);
            _contentTransforms.emplace_back(category.productStoreType, container);
        }
        // Passes the catalogue's own list and not a copy, because the views keep pointers to its
        // products.
        container->CreateProducts(category.productStoreType, category.ListOfProductBlocks);
    }
}
