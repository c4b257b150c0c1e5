#pragma once
// Makes grid providers from one prototype per GridProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/gameplay/grid/IGridProvider.h"

#include <memory>

class GridProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IGridProvider> Create(GridProviderEnums providerEnum);
};
