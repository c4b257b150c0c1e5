#include "game/store/exchange/ExchangeManager.h"

#include "game/framework/installer/SystemLocator.h"

::ExchangeManager* SystemLocator::ExchangeManager() {
    return Resolve(ManagerEnums::ExchangeManager, _exchangeManager);
}

std::unique_ptr<IManager> ExchangeManager::CreateSelf() const { return std::make_unique<ExchangeManager>(); }

void ExchangeManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _ready = true;
    onReady();
}
