#pragma once
// Stand-in for the game-services core that the purchase service needs started first.
// Initialisation records the environment name and completes in the next frame.
// State belongs to the current Application.
#include "engine/tasks/Task.h"

#include <string>

namespace services {

class InitializationOptions {
  public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        _environmentName = std::move(name);
        return *this;
    }
    const std::string& environmentName() const { return _environmentName; }

  private:
    std::string _environmentName;
};

enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };

class GameServices {
  public:
    static engine::Task<void> InitializeAsync(InitializationOptions options);
    static ServicesInitializationState State();
    // The environment of the last initialisation; empty before.
    static const std::string& EnvironmentName();
};

} // namespace services
