/*
 * Connects the pool manager to the provider chosen in the installer's Customizer; once that
 * provider exists, calls are forwarded to it.
 */
#include "game/framework/pool/PoolManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/pool/PoolProviderFactory.h"

::PoolManager* SystemLocator::PoolManager() {
    return Resolve(ManagerEnums::PoolManager, _poolManager);
}

std::unique_ptr<IManager> PoolManager::CreateSelf() const {
    return std::make_unique<PoolManager>();
}

void PoolManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _poolProvider = PoolProviderFactory::Create(gameInstaller.Customizer.PoolProvider);
    if (!_poolProvider) {
        LogMissingProvider(ManagerEnums::PoolManager, gameInstaller.Customizer.PoolProvider);
        // onReady is not called here, so the manager does not report ready, and _poolProvider
        // stays null, which makes later calls log and do nothing.
        return;
    }
    _poolProvider->Initialize([onReady] {
        if (onReady) {
            onReady();
        }
    });
}

// call is the name of the calling method, used only in the log message.
IPoolProvider* PoolManager::Provider(const char* call) const {
    if (!_poolProvider) {
        LogCalledBeforeReady(ManagerEnums::PoolManager, call);
    }
    return _poolProvider.get();
}
