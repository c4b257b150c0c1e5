#pragma once
// The tutorial system's provider: it only reports ready.
#include <functional>
#include <memory>

class ITutorialProvider {
  public:
    virtual ~ITutorialProvider() = default;
    virtual std::unique_ptr<ITutorialProvider> CreateSelf() const = 0;
    // Calls onReady when one is given.
    virtual void Initialize(std::function<void()> onReady) = 0;
};
