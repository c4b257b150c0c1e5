/*
 * Forwards named haptic pulses to a provider that is created only after the setting manager is
 * there. Initialize starts a coroutine that waits for that manager, asks HapticProviderFactory for
 * the provider chosen in the Customizer, initializes it and then subscribes to setting changes.
 * The pulse methods and the setting handler all fetch the provider through Provider, the one place
 * that tests for readiness and logs an early call.
 */
#include "game/framework/haptics/HapticManager.h"

#include "engine/core/Delegate.h"
#include "game/framework/haptics/HapticProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/settings/SettingManager.h"

::HapticManager* SystemLocator::HapticManager() {
    return Resolve(ManagerEnums::HapticManager, _hapticManager);
}

std::unique_ptr<IManager> HapticManager::CreateSelf() const {
    return std::make_unique<HapticManager>();
}

void HapticManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // The task is detached, so Initialize returns without waiting for it; the caller learns of
    // completion through onReady.
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> HapticManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // The provider's Initialize and the subscription below both dereference the setting manager,
    // so this wait has to come first.
    co_await WaitForManager(ManagerEnums::SettingManager, "HapticManager");
    _hapticProvider = HapticProviderFactory::Create(gameInstaller.Customizer.HapticProvider);
    // With no prototype for the chosen value the task ends here: onReady is not called, IsReady
    // stays false and later pulses only log.
    if (!_hapticProvider) {
        LogMissingProvider(ManagerEnums::HapticManager, gameInstaller.Customizer.HapticProvider);
        co_return;
    }
    _hapticProvider->Initialize(std::move(onReady));
    _systemLocator = &gameInstaller.SystemLocator();
    // The provider has already read the current value in its own Initialize, so this handler only
    // has to carry later changes.
    _systemLocator->SettingManager()->OnSettingChanged.Add(
        engine::Delegate<void(SettingType)>::Bind<&HapticManager::OnSettingChanged>(this));
}

void HapticManager::OnSettingChanged(SettingType settingType) {
    if (settingType != SettingType::Haptic) {
        return;
    }
    // Starts at 0, the value that SetHapticState treats as off.
    float haptic = 0.0f;
    _systemLocator->SettingManager()->GetSetting(SettingType::Haptic, haptic);
    if (IHapticProvider* provider = Provider("OnSettingChanged")) {
        provider->SetHapticState(haptic);
    }
}

void HapticManager::Success() {
    if (IHapticProvider* provider = Provider("Success")) {
        provider->Success();
    }
}

void HapticManager::Failure() {
    if (IHapticProvider* provider = Provider("Failure")) {
        provider->Failure();
    }
}

void HapticManager::Heavy() {
    if (IHapticProvider* provider = Provider("Heavy")) {
        provider->Heavy();
    }
}

void HapticManager::Light() {
    if (IHapticProvider* provider = Provider("Light")) {
        provider->Light();
    }
}

void HapticManager::Medium() {
    if (IHapticProvider* provider = Provider("Medium")) {
        provider->Medium();
    }
}

void HapticManager::Warning() {
    if (IHapticProvider* provider = Provider("Warning")) {
        provider->Warning();
    }
}

void HapticManager::ContinuousHaptic(float amplitude, float frequency, float time) {
    if (IHapticProvider* provider = Provider("ContinuousHaptic")) {
        provider->ContinuousHaptic(amplitude, frequency, time);
    }
}

void HapticManager::CustomHaptic(CustomHapticData customHapticData) {
    if (IHapticProvider* provider = Provider("CustomHaptic")) {
        provider->CustomHaptic(customHapticData);
    }
}

IHapticProvider* HapticManager::Provider(const char* call) const {
    if (!_hapticProvider) {
        LogCalledBeforeReady(ManagerEnums::HapticManager, call);
    }
    return _hapticProvider.get();
}
