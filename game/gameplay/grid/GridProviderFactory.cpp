/*
 * Looks the value up in a table built once, on the first call, and has the prototype found there
 * make a fresh provider, which still needs its Initialize.
 */
#include "game/gameplay/grid/GridProviderFactory.h"

#include "game/gameplay/grid/BasicGridProvider.h"

#include <map>

std::unique_ptr<IGridProvider> GridProviderFactory::Create(GridProviderEnums providerEnum) {
    static const auto prototypes = [] {
        std::map<GridProviderEnums, std::unique_ptr<IGridProvider>> table;
        table.emplace(GridProviderEnums::BasicGridProvider, std::make_unique<BasicGridProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
