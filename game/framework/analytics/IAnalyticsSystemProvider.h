#pragma once
// Hands analytics events to every analytics service.
#include "game/framework/analytics/IAnalyticEvent.h"
#include "game/framework/installer/IManager.h"

#include <memory>

class IAnalyticsSystemProvider {
  public:
    virtual ~IAnalyticsSystemProvider() = default;
    virtual std::unique_ptr<IAnalyticsSystemProvider> CreateSelf() const = 0;
    // Returns at once; onReady follows once every service has started.
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual void SendEvent(const IAnalyticEvent& analyticEvent) = 0;
};
