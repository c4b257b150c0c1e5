/*
 * Owns the two service controllers, starts them in sequence and passes each event to both in the
 * same order.
 */
#include "game/framework/analytics/BasicAnalyticsSystemProvider.h"

#include "game/framework/analytics/FirebaseAnalyticsController.h"
#include "game/framework/analytics/GameAnalyticsController.h"

BasicAnalyticsSystemProvider::BasicAnalyticsSystemProvider() {
    _analyticsControllers.push_back(std::make_unique<FirebaseAnalyticsController>());
    _analyticsControllers.push_back(std::make_unique<GameAnalyticsController>());
}

std::unique_ptr<IAnalyticsSystemProvider> BasicAnalyticsSystemProvider::CreateSelf() const {
    return std::make_unique<BasicAnalyticsSystemProvider>();
}

void BasicAnalyticsSystemProvider::Initialize(ReadyCallback onReady) {
    // Forget lets the start-up run on without a waiting caller. The coroutine uses this object's
    // controller list, so the provider must outlive it.
    InitializeControllers(std::move(onReady)).Forget();
}

engine::Task<void> BasicAnalyticsSystemProvider::InitializeControllers(ReadyCallback onReady) {
    for (auto& controller : _analyticsControllers) {
        // Awaiting inside the loop holds back the second service until the first has started.
        co_await controller->Initialize();
    }
    if (onReady) {
        onReady();
    }
}

void BasicAnalyticsSystemProvider::SendEvent(const IAnalyticEvent& analyticEvent) {
    for (auto& controller : _analyticsControllers) {
        controller->SendEvent(analyticEvent);
    }
}
