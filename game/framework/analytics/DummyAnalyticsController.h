#pragma once
// Logs events instead of sending them; starts at once. Nothing creates it by default.
#include "game/framework/analytics/IAnalyticsController.h"

class DummyAnalyticsController : public IAnalyticsController {
  public:
    engine::Task<void> Initialize() override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

  private:
    void SendCustomEvent(const IAnalyticEvent& analyticEvent);
    void SendProgressionEvent(const IAnalyticEvent& analyticEvent);
    void SendAdEvent(const IAnalyticEvent& analyticEvent);
    void SendResourceEvent(const IAnalyticEvent& analyticEvent);
    void SendIAPEvent(const IAnalyticEvent& analyticEvent);
    static void LogEvent(const IAnalyticEvent& analyticEvent);
};
