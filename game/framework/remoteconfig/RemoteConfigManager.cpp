#include "game/framework/remoteconfig/RemoteConfigManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/remoteconfig/RemoteConfigProviderFactory.h"

::RemoteConfigManager* SystemLocator::RemoteConfigManager() {
    return Resolve(ManagerEnums::RemoteConfigManager, _remoteConfigManager);
}

std::unique_ptr<IManager> RemoteConfigManager::CreateSelf() const {
    return std::make_unique<RemoteConfigManager>();
}

void RemoteConfigManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _remoteConfigProvider =
        RemoteConfigProviderFactory::Create(gameInstaller.Customizer.RemoteConfigProvider);
    if (!_remoteConfigProvider) {
        LogMissingProvider(ManagerEnums::RemoteConfigManager, gameInstaller.Customizer.RemoteConfigProvider);
        return;
    }
    _remoteConfigProvider->Initialize(std::move(onReady));
}

int RemoteConfigManager::GetInt(RemoteConfigTypes key, int defaultValue) {
    return _remoteConfigProvider->GetInt(key, defaultValue);
}

std::string RemoteConfigManager::GetString(RemoteConfigTypes key, std::string defaultValue) {
    return _remoteConfigProvider->GetString(key, std::move(defaultValue));
}

bool RemoteConfigManager::GetBool(RemoteConfigTypes key, bool defaultValue) {
    return _remoteConfigProvider->GetBool(key, defaultValue);
}

float RemoteConfigManager::GetFloat(RemoteConfigTypes key, float defaultValue) {
    return _remoteConfigProvider->GetFloat(key, defaultValue);
}
