/*
 * Create looks the enum value up in a table of prototypes and returns what the match's CreateSelf
 * makes, so the prototypes themselves are not handed out.
 */
#include "game/store/product/ProductManagementProviderFactory.h"

#include "game/store/providers/BasicProductManagementProvider.h"
#include "game/store/providers/IAPProductManagementProvider.h"

#include <map>

std::unique_ptr<IProductManagementProvider>
ProductManagementProviderFactory::Create(ProductManagementProviderEnums providerEnum) {
    // Built once, on the first call, and kept afterwards; a new kind of provider needs its entry
    // here.
    static const auto prototypes = [] {
        std::map<ProductManagementProviderEnums, std::unique_ptr<IProductManagementProvider>> table;
        table.emplace(ProductManagementProviderEnums::BasicProductManagementProvider,
                      std::make_unique<BasicProductManagementProvider>());
        table.emplace(ProductManagementProviderEnums::IAPProductManagementProvider,
                      std::make_unique<IAPProductManagementProvider>());
        return table;
    }();
    auto it = prototypes.find(providerEnum);
    return it == prototypes.end() ? nullptr : it->second->CreateSelf();
}
