#include "game/framework/haptics/HapticManager.h"

#include "engine/core/Delegate.h"
#include "game/framework/haptics/HapticProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/settings/SettingManager.h"

#include <stdexcept>

::HapticManager* SystemLocator::HapticManager() {
    return Resolve(ManagerEnums::HapticManager, _hapticManager);
}

std::unique_ptr<IManager> HapticManager::CreateSelf() const {
    return std::make_unique<HapticManager>();
}

void HapticManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> HapticManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    co_await WaitForManager(ManagerEnums::SettingManager, "HapticManager");
    _hapticProvider = HapticProviderFactory::Create(gameInstaller.Customizer.HapticProvider);
    if (!_hapticProvider) {
        LogMissingProvider(ManagerEnums::HapticManager, gameInstaller.Customizer.HapticProvider);
        co_return;
    }
    _hapticProvider->Initialize(std::move(onReady));
    _systemLocator = &gameInstaller.SystemLocator();
    _systemLocator->SettingManager()->OnSettingChanged.Add(
        engine::Delegate<void(SettingType)>::Bind<&HapticManager::OnSettingChanged>(this));
}

void HapticManager::OnSettingChanged(SettingType settingType) {
    if (settingType != SettingType::Haptic) {
        return;
    }
    float haptic = 0.0f;
    _systemLocator->SettingManager()->GetSetting(SettingType::Haptic, haptic);
    Provider().SetHapticState(haptic);
}

IHapticProvider& HapticManager::Provider() const {
    if (!_hapticProvider) {
        throw std::logic_error("HapticManager is used before it is ready");
    }
    return *_hapticProvider;
}
