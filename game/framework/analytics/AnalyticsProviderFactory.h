#pragma once
// Makes analytics providers from the configured choice.
#include "game/framework/analytics/IAnalyticsSystemProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class AnalyticsProviderFactory {
  public:
    // A new provider from the value's prototype; null for a value without one.
    static std::unique_ptr<IAnalyticsSystemProvider> Create(AnalyticsProviderEnums value);
};
