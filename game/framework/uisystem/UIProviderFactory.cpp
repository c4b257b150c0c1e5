/*
 * Finds the prototype for a provider value and has it make a separate provider, which the caller
 * owns.
 */
#include "game/framework/uisystem/UIProviderFactory.h"

#include "game/framework/uisystem/BasicUIProvider.h"

#include <map>

std::unique_ptr<IUIProvider> UIProviderFactory::Create(UIProviderEnums providerEnum) {
    static const auto prototypes = [] {
        std::map<UIProviderEnums, std::unique_ptr<IUIProvider>> table;
        // A further enum value needs its own row here, or Create returns null.
        table.emplace(UIProviderEnums::BasicUIProvider, std::make_unique<BasicUIProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
