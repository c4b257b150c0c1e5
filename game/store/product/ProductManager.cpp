/*
 * Connects the manager to the installer: Initialize takes a provider from the factory and hands it
 * the ready callback, and Provider() is the gate that each forwarded operation passes.
 */
#include "game/store/product/ProductManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/store/product/ProductManagementProviderFactory.h"

#include <stdexcept>

::ProductManager* SystemLocator::ProductManager() {
    return Resolve(ManagerEnums::ProductManager, _productManager);
}

std::unique_ptr<IManager> ProductManager::CreateSelf() const {
    return std::make_unique<ProductManager>();
}

void ProductManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // IsReady turns true here, as it tests only the pointer; onReady may come later, when the
    // provider has finished starting.
    _provider = ProductManagementProviderFactory::Create(gameInstaller.Customizer.productManagementProvider);
    if (!_provider) {
        LogMissingProvider(ManagerEnums::ProductManager, gameInstaller.Customizer.productManagementProvider);
        // onReady is not called on this path.
        return;
    }
    _provider->Initialize(std::move(onReady));
}

IProductManagementProvider& ProductManager::Provider() const {
    if (!_provider) {
        throw std::logic_error("ProductManager is used before it is ready");
    }
    return *_provider;
}
