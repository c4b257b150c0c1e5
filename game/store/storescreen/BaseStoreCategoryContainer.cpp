/*
 * Builds one store section from pooled elements and connects its products to the purchase flow.
 * Initialize comes first and sets up the banner; CreateProducts may then be called repeatedly,
 * each call adding views after the earlier ones. A purchase raised by a view passes through
 * PurchaseProduct to the product manager.
 */
#include "game/store/storescreen/BaseStoreCategoryContainer.h"

#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/store/product/ProductManager.h"
#include "game/store/storescreen/BaseProductBanner.h"
#include "game/store/storescreen/BaseStoreProduct.h"

namespace {
PoolManager& Pool() {
    return *GameInstaller::Instance()->SystemLocator().PoolManager();
}
} // namespace

void BaseStoreCategoryContainer::Initialize(ProductBlockType storeType, const std::string& title,
                                            const std::string& description) {
    _storeType = storeType;
    rectTransform = gameObject().rectTransform();
    _banner = InstantiateBanner(storeType);
    // A section without a banner still works: the type and rect transform are already set, and
    // CreateProducts does not use the banner.
    if (!_banner) {
        return;
    }
    _banner->Initialize(storeType, title, description);
    if (rectTransform) {
        // The width is read once, here; this class does not pass a later resize of the container
        // on to the banner.
        _banner->SetWidth(rectTransform->rect().width);
    }
}

void BaseStoreCategoryContainer::CreateProducts(ProductBlockType storeType,
                                                const std::vector<ListOfProductBlock>& products) {
    for (const ListOfProductBlock& product : products) {
        BaseStoreProduct* view = InstantiateProduct(storeType);
        if (!view) {
            continue;
        }
        // The view keeps a pointer to this product, so the list passed in must outlive the view
        // and must not be resized.
        view->Initialize(product);
        // The handler is static and bound to no container, so it depends only on the arguments of
        // the event.
        view->OnPurchase.Add(BaseStoreProduct::PurchaseEvent::Handler::From<&PurchaseProduct>());
        _products.push_back(view);
    }
}

BaseProductBanner* BaseStoreCategoryContainer::InstantiateBanner(ProductBlockType storeType) {
    auto* banner = Pool().Instantiate<BaseProductBanner>(MemberName(storeType) + "_Store_Banner", {0, 0, 0},
                                                         engine::Quaternion(0, 0, 0, 0), &transform());
    if (banner) {
        banner->transform().SetAsFirstSibling();
        // The pool keeps world scale when it parents; the banner is laid out at the container's.
        banner->transform().SetLocalScale({1, 1, 1});
    }
    return banner;
}

BaseStoreProduct* BaseStoreCategoryContainer::InstantiateProduct(ProductBlockType storeType) {
    auto* view = Pool().Instantiate<BaseStoreProduct>(MemberName(storeType) + "_Store_Product", {0, 0, 0},
                                                      engine::Quaternion(0, 0, 0, 0), contentTransform);
    if (view) {
        // Resets the scale for the same reason as the banner's, here relative to contentTransform.
        view->transform().SetLocalScale({1, 1, 1});
    }
    return view;
}

void BaseStoreCategoryContainer::PurchaseProduct(const ListOfProductBlock& product,
                                                 engine::Delegate<void()> onComplete,
                                                 engine::Delegate<void()> onFailed) {
    // Only the id goes on, while both callbacks are moved along so that the answer gets back to
    // the view that asked.
    GameInstaller::Instance()->SystemLocator().ProductManager()->Purchase(product.id, std::move(onComplete),
                                                                          std::move(onFailed));
}
