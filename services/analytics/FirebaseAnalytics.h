#pragma once
// Stand-in for the client library of the first analytics service: a dependency check that
// answers asynchronously, a main-thread continuation and event logging with named 64-bit
// parameters. Every logged event goes to analytics/FirebaseAnalytics.jsonl and stays in
// memory (the latest RecentCapacity) for tests. State belongs to the current Application.
#include "engine/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

std::string_view ToString(DependencyStatus status);

struct Parameter {
    std::string Name;
    std::int64_t Value = 0;
};

class FirebaseAnalytics {
  public:
    static constexpr std::size_t RecentCapacity = 100;

    struct LoggedEvent {
        std::string Name;
        std::vector<Parameter> Parameters;
        std::string Json;
    };

    // Completes in the next frame with the status set by SetDependencyStatus (Available by default).
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Runs then on the main thread with the check's status once it has completed; the returned
    // task completes after then has run.
    static engine::Task<void> ContinueWithOnMainThread(engine::Task<DependencyStatus> check,
                                                       std::function<void(DependencyStatus)> then);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    static void SetDependencyStatus(DependencyStatus status);
    static const std::deque<LoggedEvent>& RecentEvents();
    static void ClearRecentEvents();

    struct State;
};

} // namespace services
