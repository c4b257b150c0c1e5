/*
 * Looks up a prototype by enum value and returns a fresh instance from its CreateSelf, so the
 * shared prototype itself is never handed out or initialized.
 */
#include "game/framework/haptics/HapticProviderFactory.h"

#include "game/framework/haptics/TapticHapticProvider.h"

#include <map>

std::unique_ptr<IHapticProvider> HapticProviderFactory::Create(HapticProviderEnums providerEnum) {
    static const auto prototypes = [] {
        // Filled by emplace because an initializer list would have to copy the unique_ptr values.
        std::map<HapticProviderEnums, std::unique_ptr<IHapticProvider>> table;
        table.emplace(HapticProviderEnums::TapticHapticProvider, std::make_unique<TapticHapticProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
