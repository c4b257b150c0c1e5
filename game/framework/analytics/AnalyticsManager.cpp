/*
 * Creates the configured provider during Initialize and forwards every later event to it. The
 * provider pointer is the only state: while it is null, events are logged as too early and
 * dropped.
 */
#include "game/framework/analytics/AnalyticsManager.h"

#include "game/framework/analytics/AnalyticsProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"

::AnalyticsManager* SystemLocator::AnalyticsManager() {
    return Resolve(ManagerEnums::AnalyticsManager, _analyticsManager);
}

std::unique_ptr<IManager> AnalyticsManager::CreateSelf() const {
    return std::make_unique<AnalyticsManager>();
}

void AnalyticsManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _analyticsSystemProvider = AnalyticsProviderFactory::Create(gameInstaller.Customizer.AnalyticsProvider);
    // On this path onReady is never called, so whatever waits for this manager keeps waiting.
    if (!_analyticsSystemProvider) {
        LogMissingProvider(ManagerEnums::AnalyticsManager, gameInstaller.Customizer.AnalyticsProvider);
        return;
    }
    // The callback is handed over entirely; the provider calls it after its services have started.
    _analyticsSystemProvider->Initialize(std::move(onReady));
}

void AnalyticsManager::SendEvent(const IAnalyticEvent& analyticEvent) {
    if (!_analyticsSystemProvider) {
        LogCalledBeforeReady(ManagerEnums::AnalyticsManager, "SendEvent");
        return;
    }
    _analyticsSystemProvider->SendEvent(analyticEvent);
}
