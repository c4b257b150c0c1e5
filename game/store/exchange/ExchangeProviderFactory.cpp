/*
 * Keeps a table of prototypes, built on the first call, and answers each request by asking the
 * matching one for a new provider.
 */
#include "game/store/exchange/ExchangeProviderFactory.h"

#include "game/store/exchange/BasicExchangeProvider.h"

#include <map>

std::unique_ptr<IExchangeProvider> ExchangeProviderFactory::Create(ExchangeProviderEnums providerEnum) {
    static const auto prototypes = [] {
        std::map<ExchangeProviderEnums, std::unique_ptr<IExchangeProvider>> table;
        table.emplace(ExchangeProviderEnums::BasicExchangeProvider,
                      std::make_unique<BasicExchangeProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    // Prototypes are never initialized here; they only serve CreateSelf.
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
