#pragma once
// Makes event providers from one prototype per EventProviderEnums value.
#include "game/framework/events/IEventProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class EventProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<IEventProvider> Create(EventProviderEnums providerEnum);
};
