/*
 * Stands in for the analytics service by recording events locally. LogEvent turns an event into
 * one JSON line, appends it to the event file and keeps a copy in a bounded in-memory list. The
 * dependency check reports a status that SetDependencyStatus can change. All of this lives in one
 * per-application state object.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include "engine/core/AppState.h"
#include "services/analytics/EventFile.h"

#include <nlohmann/json.hpp>

namespace services {

struct FirebaseAnalytics::State {
    DependencyStatus status = DependencyStatus::Available;
    std::deque<LoggedEvent> recent;
    EventFile file{"FirebaseAnalytics"};
};

namespace {
FirebaseAnalytics::State& state() {
    return engine::AppState<FirebaseAnalytics::State>();
}
} // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

// The status is read after the frame wait, so a change made during that frame is the one reported.
engine::Task<DependencyStatus> FirebaseAnalytics::CheckAndFixDependenciesAsync() {
    co_await engine::NextFrame();
    co_return state().status;
}

// Both parameters are taken by value, so they live in the coroutine while it waits for the check.
engine::Task<void> FirebaseAnalytics::ContinueWithOnMainThread(engine::Task<DependencyStatus> check,
                                                               std::function<void(DependencyStatus)> then) {
    DependencyStatus status = co_await check;
    if (then) {
        then(status);
    }
}

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    State& s = state();
    // The ordered variant keeps insertion order, so "event" is written before "parameters".
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["parameters"] = nlohmann::ordered_json::array();
    for (const Parameter& p : parameters) {
        line["parameters"].push_back({{"name", p.Name}, {"value", p.Value}});
    }
    LoggedEvent event{std::string(name), parameters,
                      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
    // Must precede the move below, which takes the event's string.
    s.file.Append(event.Json);
    s.recent.push_back(std::move(event));
    // Each call adds one event, so dropping the single oldest one is enough to stay within the
    // capacity.
    if (s.recent.size() > RecentCapacity) {
        s.recent.pop_front();
    }
}

void FirebaseAnalytics::SetDependencyStatus(DependencyStatus status) {
    state().status = status;
}

// Returns the live list, not a copy: later LogEvent and ClearRecentEvents calls change what the
// caller sees.
const std::deque<FirebaseAnalytics::LoggedEvent>& FirebaseAnalytics::RecentEvents() {
    return state().recent;
}

void FirebaseAnalytics::ClearRecentEvents() {
    state().recent.clear();
}

} // namespace services
