#pragma once
// Makes haptics providers from one prototype per HapticProviderEnums value;
// NiceHapticProvider (1) has none.
#include "game/framework/haptics/IHapticProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class HapticProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IHapticProvider> Create(HapticProviderEnums providerEnum);
};
