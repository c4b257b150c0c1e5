#pragma once
// Feeds the first analytics service: every event by name with its parameter list. A failed
// dependency check is only logged; the controller still counts as started.
#include "game/framework/analytics/IAnalyticsController.h"

class FirebaseAnalyticsController : public IAnalyticsController {
  public:
    engine::Task<void> Initialize() override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;
};
