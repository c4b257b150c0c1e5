/*
 * Holds prototypes in a table built on the first call and answers each request with a fresh object
 * from the prototype's CreateSelf, so callers never share a provider.
 */
#include "game/gameplay/level/LevelProviderFactory.h"

#include "game/gameplay/level/PrefabBaseLevelProvider.h"

#include <map>

std::unique_ptr<ILevelProvider> LevelProviderFactory::Create(LevelProviderEnums providerEnum) {
    static const auto prototypes = [] {
        std::map<LevelProviderEnums, std::unique_ptr<ILevelProvider>> table;
        table.emplace(LevelProviderEnums::PrefabBaseLevelProvider,
                      std::make_unique<PrefabBaseLevelProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
