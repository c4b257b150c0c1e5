/*
 * Builds one provider during Initialize and forwards typed reads to it. Each getter asks Provider
 * for it; when there is none yet, the call is logged and the getter returns the caller's default.
 * Otherwise the default travels on to the provider, which decides when to use it.
 */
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
        // This path never calls onReady, and IsReady stays false because the pointer is null.
        return;
    }
    // The provider is stored before this call because it may call onReady at once, as
    // TestRemoteConfigProvider does; a listener that reads a value from there already finds it.
    _remoteConfigProvider->Initialize(std::move(onReady));
}

int RemoteConfigManager::GetInt(RemoteConfigTypes key, int defaultValue) {
    IRemoteConfigProvider* provider = Provider("GetInt");
    return provider ? provider->GetInt(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(RemoteConfigTypes key, std::string defaultValue) {
    IRemoteConfigProvider* provider = Provider("GetString");
    // The move happens only in the branch with a provider, so defaultValue is still whole in the
    // other.
    return provider ? provider->GetString(key, std::move(defaultValue)) : defaultValue;
}

bool RemoteConfigManager::GetBool(RemoteConfigTypes key, bool defaultValue) {
    IRemoteConfigProvider* provider = Provider("GetBool");
    return provider ? provider->GetBool(key, defaultValue) : defaultValue;
}

float RemoteConfigManager::GetFloat(RemoteConfigTypes key, float defaultValue) {
    IRemoteConfigProvider* provider = Provider("GetFloat");
    return provider ? provider->GetFloat(key, defaultValue) : defaultValue;
}

IRemoteConfigProvider* RemoteConfigManager::Provider(const char* call) const {
    if (!_remoteConfigProvider) {
        LogCalledBeforeReady(ManagerEnums::RemoteConfigManager, call);
    }
    return _remoteConfigProvider.get();
}
