/*
 * Stores the environment name and steps the state from Uninitialized through Initializing to
 * Initialized, with one frame's wait before the last step.
 */
#include "services/purchasing/GameServices.h"

#include "engine/core/AppState.h"

namespace services {

namespace {
struct GameServicesState {
    ServicesInitializationState state = ServicesInitializationState::Uninitialized;
    std::string environment;
};
} // namespace

engine::Task<void> GameServices::InitializeAsync(InitializationOptions options) {
    GameServicesState& s = engine::AppState<GameServicesState>();
    s.environment = options.environmentName();
    // A repeated call after completion stays Initialized instead of dropping back to Initializing,
    // though it still replaces the environment name.
    if (s.state == ServicesInitializationState::Uninitialized) {
        s.state = ServicesInitializationState::Initializing;
    }
    co_await engine::NextFrame();
    engine::AppState<GameServicesState>().state = ServicesInitializationState::Initialized;
}

ServicesInitializationState GameServices::State() {
    return engine::AppState<GameServicesState>().state;
}

const std::string& GameServices::EnvironmentName() {
    return engine::AppState<GameServicesState>().environment;
}

} // namespace services
