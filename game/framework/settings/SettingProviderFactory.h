#pragma once
// Makes settings providers from one prototype per SettingProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/framework/settings/ISettingProvider.h"

#include <memory>

class SettingProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<ISettingProvider> Create(SettingProviderEnums providerEnum);
};
