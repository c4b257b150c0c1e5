#pragma once
// Stand-in for the client library of the second analytics service: initialise (the
// initialised flag turns true a few frames later), a tracking-authorisation request that
// answers a listener in the next frame, progression and design events with custom fields.
// Every event goes to analytics/GameAnalytics.jsonl and stays in memory (the latest
// RecentCapacity) for tests. State belongs to the current Application.
#include <any>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace services {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

enum class TrackingAuthorization { Authorized, Denied, NotDetermined, Restricted };

// Receives the answer of RequestTrackingAuthorization: exactly one of the four.
class ITrackingAuthorizationListener {
  public:
    virtual ~ITrackingAuthorizationListener() = default;
    virtual void OnTrackingAuthorized() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
};

// Values may hold int, long long, float, double, bool or std::string; others are written as null.
using CustomFields = std::map<std::string, std::any>;

class GameAnalytics {
  public:
    static constexpr std::size_t RecentCapacity = 100;
    static constexpr int DefaultInitializeFrames = 3;

    enum class EventKind { Progression, Design };
    struct LoggedEvent {
        EventKind Kind = EventKind::Design;
        GAProgressionStatus Status = GAProgressionStatus::Undefined;
        std::string Name; // first progression level name, or the design event's name
        CustomFields Fields;
        bool MergeFields = false;
        std::string Json;
    };

    // The initialised flag turns true DefaultInitializeFrames frames later (see
    // SetInitializeFrames); a second call changes nothing.
    static void Initialize();
    static bool IsInitialized();
    // Answers the listener in the next frame with the answer set by SetTrackingAnswer.
    static void RequestTrackingAuthorization(ITrackingAuthorizationListener* listener);

    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    const CustomFields& fields, bool mergeFields);
    static void NewDesignEvent(std::string_view eventName, const CustomFields& fields, bool mergeFields);

    // Frames from Initialize to the initialised flag; negative means never.
    static void SetInitializeFrames(int frames);
    static void SetTrackingAnswer(TrackingAuthorization answer);
    static int InitializeCallCount();
    static const std::deque<LoggedEvent>& RecentEvents();
    static void ClearRecentEvents();

    struct State;
};

} // namespace services
