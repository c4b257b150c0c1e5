#pragma once
// Makes UI providers from one prototype per UIProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/framework/uisystem/IUIProvider.h"

#include <memory>

class UIProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IUIProvider> Create(UIProviderEnums providerEnum);
};
