/*
 * Waits for the data manager, then creates the configured settings provider and passes writes on
 * to it. Initialize only launches that work, so it can return before a provider exists; until then
 * SetSetting logs the call and drops the value.
 */
#include "game/framework/settings/SettingManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/settings/SettingProviderFactory.h"

::SettingManager* SystemLocator::SettingManager() {
    return Resolve(ManagerEnums::SettingManager, _settingManager);
}

std::unique_ptr<IManager> SettingManager::CreateSelf() const {
    return std::make_unique<SettingManager>();
}

void SettingManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // The task is not awaited, and gameInstaller is held by reference, so it must outlive the
    // wait.
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> SettingManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // The wait comes first because BasicSettingProvider keeps its values through the data manager.
    co_await WaitForManager(ManagerEnums::DataManager, "SettingManager");
    _settingProvider = SettingProviderFactory::Create(gameInstaller.Customizer.SettingProvider);
    if (!_settingProvider) {
        LogMissingProvider(ManagerEnums::SettingManager, gameInstaller.Customizer.SettingProvider);
        co_return;
    }
    _settingProvider->Initialize(std::move(onReady));
}

void SettingManager::SetSetting(SettingType settingType, float value) {
    ISettingProvider* provider = Provider("SetSetting");
    if (!provider) {
        return;
    }
    provider->SetSetting(settingType, value);
    // Raised after the write, so a listener that reads the setting gets the new value. It is
    // raised even when the value did not change.
    OnSettingChanged.Raise(settingType);
}

void SettingManager::SetSetting(SettingType settingType, const std::string& value) {
    ISettingProvider* provider = Provider("SetSetting");
    if (!provider) {
        return;
    }
    provider->SetSetting(settingType, value);
    OnSettingChanged.Raise(settingType);
}

ISettingProvider* SettingManager::Provider(const char* call) const {
    if (!_settingProvider) {
        LogCalledBeforeReady(ManagerEnums::SettingManager, call);
    }
    return _settingProvider.get();
}
