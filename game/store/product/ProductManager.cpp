#include "game/store/product/ProductManager.h"

#include "game/framework/installer/SystemLocator.h"

::ProductManager* SystemLocator::ProductManager() {
    return Resolve(ManagerEnums::ProductManager, _productManager);
}

std::unique_ptr<IManager> ProductManager::CreateSelf() const { return std::make_unique<ProductManager>(); }

void ProductManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _ready = true;
    onReady();
}
