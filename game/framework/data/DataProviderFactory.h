#pragma once
// Makes data providers from one prototype per DataProviderEnums value.
#include "game/framework/data/IDataProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class DataProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IDataProvider> Create(DataProviderEnums providerEnum);
};
