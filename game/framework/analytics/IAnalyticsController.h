#pragma once
// One analytics service as the analytics provider sees it: started once, then handed events.
#include "engine/tasks/Task.h"
#include "game/framework/analytics/IAnalyticEvent.h"

class IAnalyticsController {
  public:
    virtual ~IAnalyticsController() = default;
    // Completes when the service has started.
    virtual engine::Task<void> Initialize() = 0;
    virtual void SendEvent(const IAnalyticEvent& analyticEvent) = 0;
};
