/*
 * Owns the balance provider behind the exchange manager: Initialize has the factory build it from
 * the customizer's choice, and the forwarding calls in the header reach it through Provider.
 */
#include "game/store/exchange/ExchangeManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/store/exchange/ExchangeProviderFactory.h"

#include <stdexcept>

::ExchangeManager* SystemLocator::ExchangeManager() {
    return Resolve(ManagerEnums::ExchangeManager, _exchangeManager);
}

std::unique_ptr<IManager> ExchangeManager::CreateSelf() const {
    return std::make_unique<ExchangeManager>();
}

void ExchangeManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _exchangeProvider = ExchangeProviderFactory::Create(gameInstaller.Customizer.exchangeProvider);
    // On a null result onReady is never called and IsReady stays false.
    if (!_exchangeProvider) {
        LogMissingProvider(ManagerEnums::ExchangeManager, gameInstaller.Customizer.exchangeProvider);
        return;
    }
    // The member is already set here, so code run from onReady can use the manager.
    _exchangeProvider->Initialize(std::move(onReady));
}

IExchangeProvider& ExchangeManager::Provider() const {
    if (!_exchangeProvider) {
        throw std::logic_error("ExchangeManager is used before it is ready");
    }
    return *_exchangeProvider;
}
