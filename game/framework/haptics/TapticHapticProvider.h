#pragma once
// Pulses through the haptic feedback plug-in, whose single global switch follows the
// Haptic setting (on above 0). Initialize reads the setting from the registered setting
// manager. CustomHaptic plays the selection pulse; ContinuousHaptic a plain vibration.
#include "game/framework/haptics/IHapticProvider.h"

class TapticHapticProvider final : public IHapticProvider {
  public:
    std::unique_ptr<IHapticProvider> CreateSelf() const override;
    void Initialize(ReadyCallback onReady) override;
    void SetHapticState(float hapticVolume) override;
    void Success() override;
    void Failure() override;
    void Heavy() override;
    void Light() override;
    void ContinuousHaptic(float amplitude, float frequency, float duration) override;
    void Medium() override;
    void Warning() override;
    void CustomHaptic(CustomHapticData customHapticData) override;
};
