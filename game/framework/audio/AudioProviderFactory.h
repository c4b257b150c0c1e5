#pragma once
// Makes audio providers from the configured choice.
#include "game/framework/audio/IAudioProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class AudioProviderFactory {
  public:
    // A new provider from the value's prototype; null for a value without one.
    static std::unique_ptr<IAudioProvider> Create(AudioProviderEnums value);
};
