#pragma once
// Feeds the second analytics service: progression events for progression records, design
// events for the other known kinds. Starting asks for tracking consent on iOS (every answer
// initialises the service) and waits, without limit, until the service reports initialised.
#include "game/framework/analytics/IAnalyticsController.h"
#include "services/analytics/GameAnalytics.h"

#include <map>

class GameAnalyticsController : public IAnalyticsController, public services::ITrackingAuthorizationListener {
  public:
    static constexpr int InitializedPollDelay = 25;

    GameAnalyticsController();

    engine::Task<void> Initialize() override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

    void OnTrackingAuthorized() override;
    void OnTrackingDenied() override;
    void OnTrackingNotDetermined() override;
    void OnTrackingRestricted() override;

  private:
    std::map<AnalyticsProgressionStatus, services::GAProgressionStatus> _statusMapper;
};
