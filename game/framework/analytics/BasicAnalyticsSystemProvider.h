#pragma once
// Passes events to the first and then the second analytics service. The services start one
// after the other, never together; ready follows the last.
#include "game/framework/analytics/IAnalyticsController.h"
#include "game/framework/analytics/IAnalyticsSystemProvider.h"

#include <memory>
#include <vector>

class BasicAnalyticsSystemProvider : public IAnalyticsSystemProvider {
  public:
    BasicAnalyticsSystemProvider();

    std::unique_ptr<IAnalyticsSystemProvider> CreateSelf() const override;
    void Initialize(ReadyCallback onReady) override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

  private:
    engine::Task<void> InitializeControllers(ReadyCallback onReady);

    std::vector<std::unique_ptr<IAnalyticsController>> _analyticsControllers;
};
