#pragma once
// Haptic pulses (ManagerEnums::HapticManager). Ready once the setting manager is registered
// and the provider has set the plug-in's switch from the Haptic setting; from then on the
// switch follows every Haptic change (the handler stays for the run, like both managers).
// A pulse before it is ready logs a warning and does nothing.
#include "engine/tasks/Task.h"
#include "game/framework/haptics/CustomHapticData.h"
#include "game/framework/haptics/IHapticProvider.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/settings/SettingType.h"

#include <memory>

class SystemLocator;

class HapticManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _hapticProvider != nullptr; }

    void Success();
    void Failure();
    void Heavy();
    void Light();
    void Medium();
    void Warning();
    void ContinuousHaptic(float amplitude, float frequency, float time);
    void CustomHaptic(CustomHapticData customHapticData);

    void OnSettingChanged(SettingType settingType);

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    // Null, with the warning for call, before the manager is ready.
    IHapticProvider* Provider(const char* call) const;

    std::unique_ptr<IHapticProvider> _hapticProvider;
    ::SystemLocator* _systemLocator = nullptr;
};
