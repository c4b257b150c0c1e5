/*
 * Starts the second analytics service and sorts events into its progression and design calls. On
 * iOS the consent callbacks trigger the service's initialisation; elsewhere Initialize does so
 * directly, and both paths then poll until the service is up.
 */
#include "game/framework/analytics/GameAnalyticsController.h"

#include "engine/core/Platform.h"
#include "game/framework/async/AsyncUtils.h"

using services::GameAnalytics;

GameAnalyticsController::GameAnalyticsController() {
    // Covers all four AnalyticsProgressionStatus values; SendEvent relies on that.
    _statusMapper[AnalyticsProgressionStatus::Start] = services::GAProgressionStatus::Start;
    _statusMapper[AnalyticsProgressionStatus::Complete] = services::GAProgressionStatus::Complete;
    _statusMapper[AnalyticsProgressionStatus::Fail] = services::GAProgressionStatus::Fail;
    _statusMapper[AnalyticsProgressionStatus::Undefined] = services::GAProgressionStatus::Undefined;
}

engine::Task<void> GameAnalyticsController::Initialize() {
    if (engine::Platform::IsIOS()) {
        // Registers this object as the listener, so it must stay alive until the answer arrives.
        GameAnalytics::RequestTrackingAuthorization(this);
    } else {
        GameAnalytics::Initialize();
    }
    // Needed on both paths: on iOS the service is initialised only from a callback, after this
    // wait may have begun.
    co_await AsyncUtils::WaitUntilAsync(
        engine::CancellationToken::None(), [] { return GameAnalytics::IsInitialized(); },
        InitializedPollDelay);
}

void GameAnalyticsController::SendEvent(const IAnalyticEvent& analyticEvent) {
    switch (analyticEvent.EventType()) {
    case AnalyticEventType::Progression:
        // A status without an entry in the map makes at() throw instead of sending a wrong status.
        GameAnalytics::NewProgressionEvent(_statusMapper.at(analyticEvent.ProgressionStatus()),
                                           analyticEvent.Name(), analyticEvent.GetDictionary(), false);
        break;
    case AnalyticEventType::Custom:
    case AnalyticEventType::Ad:
    case AnalyticEventType::Resource:
    case AnalyticEventType::IAP:
        GameAnalytics::NewDesignEvent(analyticEvent.Name(), analyticEvent.GetDictionary(), false);
        break;
    }
}

// All four answers do the same, because the wait in Initialize ends only once the service is
// initialised.
void GameAnalyticsController::OnTrackingAuthorized() {
    GameAnalytics::Initialize();
}
void GameAnalyticsController::OnTrackingDenied() {
    GameAnalytics::Initialize();
}
void GameAnalyticsController::OnTrackingNotDetermined() {
    GameAnalytics::Initialize();
}
void GameAnalyticsController::OnTrackingRestricted() {
    GameAnalytics::Initialize();
}
