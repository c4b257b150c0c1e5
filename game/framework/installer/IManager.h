#pragma once
// The contract of every manager. Start-up makes each manager from its factory prototype
// with CreateSelf, then calls Initialize once; the manager calls onReady exactly once,
// inside Initialize or later from a frame update, when it is usable. A call made to a
// manager before it is ready logs LogCalledBeforeReady's warning and does nothing.
#include "engine/core/Delegate.h"

#include <memory>

class GameInstaller;

using ReadyCallback = engine::Delegate<void()>;

class IManager {
  public:
    virtual ~IManager() = default;
    virtual std::unique_ptr<IManager> CreateSelf() const = 0;
    virtual void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) = 0;
    // Whether the provider exists (for the data manager: whether the document is loaded).
    virtual bool IsReady() const = 0;
};
