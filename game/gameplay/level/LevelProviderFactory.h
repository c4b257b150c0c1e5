#pragma once
// Makes level providers from one prototype per LevelProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/gameplay/level/ILevelProvider.h"

#include <memory>

class LevelProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<ILevelProvider> Create(LevelProviderEnums providerEnum);
};
