/*
 * Maps the provider setting to a new event provider by way of a table of prototypes.
 */
#include "game/framework/events/EventProviderFactory.h"

#include "game/framework/events/BasicEventProvider.h"

#include <map>

std::unique_ptr<IEventProvider> EventProviderFactory::Create(EventProviderEnums providerEnum) {
    // Built once, on the first call. Prototypes are never handed out, so each caller owns a
    // separate provider.
    static const auto prototypes = [] {
        std::map<EventProviderEnums, std::unique_ptr<IEventProvider>> table;
        table.emplace(EventProviderEnums::BasicEventProvider, std::make_unique<BasicEventProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    // A value not in the table gives null, which EventManager::Initialize checks for.
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
