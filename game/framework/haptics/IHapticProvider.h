#pragma once
// The haptics provider contract: named pulses behind the player's Haptic setting.
#include "game/framework/haptics/CustomHapticData.h"
#include "game/framework/installer/IManager.h"

#include <memory>

class IHapticProvider {
  public:
    virtual ~IHapticProvider() = default;
    virtual std::unique_ptr<IHapticProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    // Pulses are felt while hapticVolume is above 0.
    virtual void SetHapticState(float hapticVolume) = 0;
    virtual void Success() = 0;
    virtual void Failure() = 0;
    virtual void Heavy() = 0;
    virtual void Light() = 0;
    virtual void ContinuousHaptic(float amplitude, float frequency, float duration) = 0;
    virtual void Medium() = 0;
    virtual void Warning() = 0;
    virtual void CustomHaptic(CustomHapticData customHapticData) = 0;
};
