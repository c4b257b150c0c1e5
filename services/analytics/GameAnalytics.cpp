/*
 * Turns progression and design events into single JSON lines, appends each line to an event file
 * and keeps the event in a bounded queue. Both event calls write their own leading keys and then
 * pass through Record, which adds the custom fields, so the two kinds share one layout and one
 * queue. Initialisation is just a frame number: Initialize stores the frame at which the flag
 * turns true, and IsInitialized compares it with the current frame. Events are recorded whether or
 * not that frame has been reached.
 */
#include "services/analytics/GameAnalytics.h"

#include "engine/app/Application.h"
#include "engine/core/AppState.h"
#include "engine/tasks/Task.h"
#include "services/analytics/EventFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace services {

struct GameAnalytics::State {
    int initializeFrames = DefaultInitializeFrames;
    // Absolute frame number, not a countdown; empty until an Initialize call finds a non-negative
    // frame count.
    std::optional<int> initializedAtFrame;
    int initializeCalls = 0;
    TrackingAuthorization answer = TrackingAuthorization::Authorized;
    std::deque<LoggedEvent> recent;
    EventFile file{"GameAnalytics"};
};

namespace {
GameAnalytics::State& state() {
    return engine::AppState<GameAnalytics::State>();
}

int frameCount() {
    engine::Application* app = engine::Application::Current();
    return app ? app->time().frameCount : 0;
}

// any_cast on a pointer matches the exact stored type and gives null otherwise, with no
// conversion, so each supported type needs its own test. A field set from a string literal holds a
// const char* and therefore comes out as null; it has to be wrapped in std::string.
nlohmann::ordered_json ToJson(const std::any& value) {
    if (const auto* i = std::any_cast<int>(&value)) {
        return *i;
    }
    if (const auto* l = std::any_cast<long long>(&value)) {
        return *l;
    }
    if (const auto* l64 = std::any_cast<std::int64_t>(&value)) {
        return *l64;
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        return *f;
    }
    if (const auto* d = std::any_cast<double>(&value)) {
        return *d;
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b;
    }
    if (const auto* s = std::any_cast<std::string>(&value)) {
        return *s;
    }
    return nullptr;
}

void Record(GameAnalytics::LoggedEvent event, nlohmann::ordered_json line) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.Fields) {
        fields[key] = ToJson(value);
    }
    line["fields"] = std::move(fields);
    line["mergeFields"] = event.MergeFields;
    // Indent -1 keeps the event on one line. The replace handler substitutes invalid UTF-8, where
    // the default handler would throw.
    event.Json = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    GameAnalytics::State& s = state();
    s.file.Append(event.Json);
    s.recent.push_back(std::move(event));
    // Each call adds one event, so dropping one is enough: the 101st pushes out the oldest and the
    // size is 100 again.
    if (s.recent.size() > GameAnalytics::RecentCapacity) {
        s.recent.pop_front();
    }
}

// The answer is copied when the request is made, so a later SetTrackingAnswer does not alter a
// pending one. The listener is held as a raw pointer and must outlive the wait.
engine::Task<void> Answer(ITrackingAuthorizationListener* listener, TrackingAuthorization answer) {
    co_await engine::NextFrame();
    switch (answer) {
    case TrackingAuthorization::Authorized:
        listener->OnTrackingAuthorized();
        break;
    case TrackingAuthorization::Denied:
        listener->OnTrackingDenied();
        break;
    case TrackingAuthorization::NotDetermined:
        listener->OnTrackingNotDetermined();
        break;
    case TrackingAuthorization::Restricted:
        listener->OnTrackingRestricted();
        break;
    }
}
} // namespace

void GameAnalytics::Initialize() {
    State& s = state();
    ++s.initializeCalls;
    // With the default of 3, a first call in frame 10 stores 13, and a second call in frame 12
    // leaves it at 13. A negative count stores nothing, so a later call can still set the frame
    // once the count is changed.
    if (!s.initializedAtFrame && s.initializeFrames >= 0) {
        s.initializedAtFrame = frameCount() + s.initializeFrames;
    }
}

bool GameAnalytics::IsInitialized() {
    const State& s = state();
    return s.initializedAtFrame && frameCount() >= *s.initializedAtFrame;
}

void GameAnalytics::RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) {
    if (listener) {
        Answer(listener, state().answer).Forget();
    }
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        const CustomFields& fields, bool mergeFields) {
    nlohmann::ordered_json line;
    line["kind"] = "progression";
    line["status"] = static_cast<int>(status);
    line["progression01"] = std::string(progression01);
    Record({EventKind::Progression, status, std::string(progression01), fields, mergeFields, {}},
           std::move(line));
}

void GameAnalytics::NewDesignEvent(std::string_view eventName, const CustomFields& fields, bool mergeFields) {
    nlohmann::ordered_json line;
    line["kind"] = "design";
    line["eventId"] = std::string(eventName);
    Record(
        {EventKind::Design, GAProgressionStatus::Undefined, std::string(eventName), fields, mergeFields, {}},
        std::move(line));
}

void GameAnalytics::SetInitializeFrames(int frames) {
    state().initializeFrames = frames;
}

void GameAnalytics::SetTrackingAnswer(TrackingAuthorization answer) {
    state().answer = answer;
}

int GameAnalytics::InitializeCallCount() {
    return state().initializeCalls;
}

const std::deque<GameAnalytics::LoggedEvent>& GameAnalytics::RecentEvents() {
    return state().recent;
}

void GameAnalytics::ClearRecentEvents() {
    state().recent.clear();
}

} // namespace services
