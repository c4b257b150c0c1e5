#pragma once
// Makes pool providers from one prototype per PoolProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/framework/pool/IPoolProvider.h"

#include <memory>

class PoolProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IPoolProvider> Create(PoolProviderEnums providerEnum);
};
