#pragma once
// Makes product providers from one prototype per ProductManagementProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/store/product/IProductManagementProvider.h"

#include <memory>

class ProductManagementProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IProductManagementProvider> Create(ProductManagementProviderEnums providerEnum);
};
