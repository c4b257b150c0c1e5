/*
 * Looks up the prototype for a provider value and returns what its CreateSelf makes, so the
 * prototype itself stays in the table, which is built once on the first call.
 */
#include "game/ui/tutorial/TutorialProviderFactory.h"

#include "game/ui/tutorial/BasicTutorialProvider.h"

#include <map>

std::unique_ptr<ITutorialProvider> TutorialProviderFactory::Create(TutorialProviderEnums providerEnum) {
    static const auto prototypes = [] {
        std::map<TutorialProviderEnums, std::unique_ptr<ITutorialProvider>> table;
        table.emplace(TutorialProviderEnums::BasicTutorialProvider,
                      std::make_unique<BasicTutorialProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
