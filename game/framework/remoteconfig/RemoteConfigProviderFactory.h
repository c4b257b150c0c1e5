#pragma once
// Makes remote configuration providers from the configured choice.
#include "game/framework/installer/ProviderEnums.h"
#include "game/framework/remoteconfig/IRemoteConfigProvider.h"

#include <memory>

class RemoteConfigProviderFactory {
  public:
    // A new provider from the value's prototype; null for a value without one.
    static std::unique_ptr<IRemoteConfigProvider> Create(RemoteConfigProviderEnums value);
};
