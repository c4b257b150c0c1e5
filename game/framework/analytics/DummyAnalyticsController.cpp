/*
 * Routes each event by kind to a handler, and all five handlers end in the same log call.
 */
#include "game/framework/analytics/DummyAnalyticsController.h"

#include "engine/core/Log.h"

// The zero delay gives the body something to await, which makes it a coroutine returning a Task.
engine::Task<void> DummyAnalyticsController::Initialize() {
    co_await engine::Delay(0);
}

void DummyAnalyticsController::SendEvent(const IAnalyticEvent& analyticEvent) {
    // There is no default branch, so a value outside the enum logs nothing; a new kind needs its
    // own case.
    switch (analyticEvent.EventType()) {
    case AnalyticEventType::Custom:
        SendCustomEvent(analyticEvent);
        break;
    case AnalyticEventType::Progression:
        SendProgressionEvent(analyticEvent);
        break;
    case AnalyticEventType::Ad:
        SendAdEvent(analyticEvent);
        break;
    case AnalyticEventType::Resource:
        SendResourceEvent(analyticEvent);
        break;
    case AnalyticEventType::IAP:
        SendIAPEvent(analyticEvent);
        break;
    }
}

// The handlers are separate so that one kind can be treated differently without touching the
// others.
void DummyAnalyticsController::SendCustomEvent(const IAnalyticEvent& analyticEvent) {
    LogEvent(analyticEvent);
}
void DummyAnalyticsController::SendProgressionEvent(const IAnalyticEvent& analyticEvent) {
    LogEvent(analyticEvent);
}
void DummyAnalyticsController::SendAdEvent(const IAnalyticEvent& analyticEvent) {
    LogEvent(analyticEvent);
}
void DummyAnalyticsController::SendResourceEvent(const IAnalyticEvent& analyticEvent) {
    LogEvent(analyticEvent);
}
void DummyAnalyticsController::SendIAPEvent(const IAnalyticEvent& analyticEvent) {
    LogEvent(analyticEvent);
}

void DummyAnalyticsController::LogEvent(const IAnalyticEvent& analyticEvent) {
    // The colour tags enclose only the first line, with the event name; the JSON text follows
    // uncoloured on the next line.
    engine::Log::Info("<color=red>DummyAnalyticsController: " + analyticEvent.Name() + "</color>\n" +
                      analyticEvent.GetJson());
}
