#pragma once
// Hands analytics events to every analytics service through the provider chosen by
// Customizer::AnalyticsProvider. Ready once every service has started, which may take frames.
#include "game/framework/analytics/IAnalyticEvent.h"
#include "game/framework/analytics/IAnalyticsSystemProvider.h"
#include "game/framework/installer/IManager.h"

#include <memory>

class AnalyticsManager : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _analyticsSystemProvider != nullptr; }

    // Before Initialize there is no provider: a warning, and the event is dropped.
    void SendEvent(const IAnalyticEvent& analyticEvent);

  private:
    std::unique_ptr<IAnalyticsSystemProvider> _analyticsSystemProvider;
};
