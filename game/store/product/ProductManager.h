#pragma once
// The store's manager (ManagerEnums::ProductManager). Initialize makes the provider named by
// Customizer.productManagementProvider and reports ready when the provider does (the in-app
// provider only after the purchase service has started or its wait ran out). Every
// operation forwards to the provider; using one before Initialize throws std::logic_error.
#include "game/framework/installer/IManager.h"
#include "game/store/product/IProductManagementProvider.h"

#include <memory>
#include <string>
#include <vector>

class ProductManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _provider != nullptr; }

    std::vector<ProductTypeBlock>* GetProductCollections() { return Provider().GetProductCollections(); }
    ListOfProductBlock* GetProductBlock(const std::string& id, ProductBlockType& storeType) {
        return Provider().GetProductBlock(id, storeType);
    }
    std::vector<ListOfProductBlock>* GetProductBlocks(ProductBlockType productStoreType) {
        return Provider().GetProductBlocks(productStoreType);
    }
    std::vector<ListOfProductBlock*> GetProductBlocks(PriceType priceType) {
        return Provider().GetProductBlocks(priceType);
    }
    void Purchase(const std::string& productId, Action onComplete, Action onFailed,
                  const std::string& customId = "") {
        Provider().Purchase(productId, std::move(onComplete), std::move(onFailed), customId);
    }
    PurchaseCheck CanPurchase(const std::string& productId) { return Provider().CanPurchase(productId); }
    const engine::Sprite* GetProductIcon(ProductBlockType type, ProductBlockSubType subType) {
        return Provider().GetProductIcon(type, subType);
    }

  private:
    IProductManagementProvider& Provider() const;

    std::unique_ptr<IProductManagementProvider> _provider;
};
