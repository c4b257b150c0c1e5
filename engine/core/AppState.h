#pragma once
// Per-application state behind a static API: the current Application's instance of T, or
// one process-wide instance when no Application exists (tools and plain unit tests).
// Two Applications never see each other's state, so tests stay independent.
#include "engine/core/AppServices.h"

namespace engine {

template <typename T> T& AppState() {
    if (AppServices* services = AppServices::Current()) {
        return services->Get<T>();
    }
    static T detached;
    return detached;
}

} // namespace engine
