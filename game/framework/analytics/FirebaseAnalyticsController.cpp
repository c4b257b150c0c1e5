/*
 * Checks the Firebase dependencies at start-up, then logs each event by name with its parameters.
 */
#include "game/framework/analytics/FirebaseAnalyticsController.h"

#include "engine/core/Log.h"
#include "services/analytics/FirebaseAnalytics.h"

#include <string>

engine::Task<void> FirebaseAnalyticsController::Initialize() {
    using services::DependencyStatus;
    using services::FirebaseAnalytics;
    // The outcome is only logged in the callback, so both branches let the awaiting provider move
    // on to its next service.
    co_await FirebaseAnalytics::ContinueWithOnMainThread(
        FirebaseAnalytics::CheckAndFixDependenciesAsync(), [](DependencyStatus status) {
            if (status == DependencyStatus::Available) {
                engine::Log::Info("Firebase correctly Initialized");
            } else {
                engine::Log::Info("Could not resolve all Firebase dependencies: " +
                                  std::string(services::ToString(status)));
            }
        });
}

void FirebaseAnalyticsController::SendEvent(const IAnalyticEvent& analyticEvent) {
    // Makes no check of the earlier dependency result; every kind of event takes this one path.
    services::FirebaseAnalytics::LogEvent(analyticEvent.Name(), analyticEvent.GetParameters());
}
