#pragma once
// Makes balance providers from one prototype per ExchangeProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/store/exchange/IExchangeProvider.h"

#include <memory>

class ExchangeProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IExchangeProvider> Create(ExchangeProviderEnums providerEnum);
};
