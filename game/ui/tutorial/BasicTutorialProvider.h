/*
 * Declares a provider that has nothing to load and holds no state.
 */
#pragma once
#include "game/ui/tutorial/ITutorialProvider.h"

class BasicTutorialProvider : public ITutorialProvider {
  public:
    std::unique_ptr<ITutorialProvider> CreateSelf() const override;
    void Initialize(std::function<void()> onReady) override;
};
