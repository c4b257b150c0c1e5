/*
 * Looks up the prototype for an enum value and has it make a fresh provider, so the prototypes
 * themselves are not handed out.
 */
#include "game/framework/pool/PoolProviderFactory.h"

#include "game/framework/pool/BasicPoolProvider.h"

#include <map>

std::unique_ptr<IPoolProvider> PoolProviderFactory::Create(PoolProviderEnums providerEnum) {
    // Built once, on the first call; a new provider type needs its own entry here.
    static const auto _poolProviderDictionary = [] {
        std::map<PoolProviderEnums, std::unique_ptr<IPoolProvider>> table;
        table.emplace(PoolProviderEnums::BasicPoolProvider, std::make_unique<BasicPoolProvider>());
        return table;
    }();
    auto it = _poolProviderDictionary.find(providerEnum);
    return it == _poolProviderDictionary.end() ? nullptr : it->second->CreateSelf();
}
