#pragma once
// Haptic pulses (ManagerEnums::HapticManager). Ready once the setting manager is registered
// and the provider has set the plug-in's switch from the Haptic setting; from then on the
// switch follows every Haptic change (the handler stays for the run, like both managers). Pulses before it is
// ready throw std::logic_error.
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

    void Success() { Provider().Success(); }
    void Failure() { Provider().Failure(); }
    void Heavy() { Provider().Heavy(); }
    void Light() { Provider().Light(); }
    void Medium() { Provider().Medium(); }
    void Warning() { Provider().Warning(); }
    void ContinuousHaptic(float amplitude, float frequency, float time) {
        Provider().ContinuousHaptic(amplitude, frequency, time);
    }
    void CustomHaptic(CustomHapticData customHapticData) { Provider().CustomHaptic(customHapticData); }

    void OnSettingChanged(SettingType settingType);

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    IHapticProvider& Provider() const;

    std::unique_ptr<IHapticProvider> _hapticProvider;
    ::SystemLocator* _systemLocator = nullptr;
};
