/*
 * Looks up a provider value in a table of prototypes built on the first call, and lets the
 * matching one make a new provider.
 */
#include "game/framework/settings/SettingProviderFactory.h"

#include "game/framework/settings/BasicSettingProvider.h"

#include <map>

std::unique_ptr<ISettingProvider> SettingProviderFactory::Create(SettingProviderEnums providerEnum) {
    static const auto prototypes = [] {
        // Filled by emplace, since an initializer list would have to copy the move-only unique_ptr
        // values.
        std::map<SettingProviderEnums, std::unique_ptr<ISettingProvider>> table;
        table.emplace(SettingProviderEnums::BasicSettingProvider, std::make_unique<BasicSettingProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
