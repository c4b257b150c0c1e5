/*
 * Exercises the static tracking service: listeners are registered under a key, fed arguments and
 * removed again. Each Listener appends its name to one call list owned by the fixture, which shows
 * the order across listeners, and keeps its own copy of the arguments it got. The tests cover call
 * order, registrations changed from inside a callback, double registration, filters, and the
 * warnings for a key that was never tracked.
 */
#include "HeadlessFixture.h"

#include "game/framework/tracking/TrackType.h"
#include "game/framework/tracking/TrackingService.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

using engine::LogLevel;

namespace {
struct Listener : ITrackListener {
    Listener(std::string n, std::vector<std::string>& c) : name(std::move(n)), calls(c) {}
    void OnTrackTriggered(const TrackArgs& args) override {
        calls.push_back(name);
        received.push_back(args);
        // Runs after the call is recorded, so a listener that untracks itself here still shows up
        // for the current feed.
        if (onCall) {
            onCall();
        }
    }
    std::string name;
    std::vector<std::string>& calls;
    std::vector<TrackArgs> received;
    std::function<void()> onCall;
};
} // namespace

class Tracking : public testing_support::HeadlessFixture {
  protected:
    // Declared before the listeners, which hold a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> calls;
    Listener a{"A", calls}, b{"B", calls}, c{"C", calls};
};

TEST_F(Tracking, UnknownKeyWarnsWithTheKeyRunTogether) {
    TrackingService::Feed(TrackType::LevelUp);
    TrackingService::UnTrack("Nobody", &a);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TrackType not found in trackersLevelUp From Feed"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TrackType not found in trackersNobody From UnTrack"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(Tracking, FeedCallsFromLastRegisteredToFirst) {
    TrackingService::Track("K", &a);
    TrackingService::Track("K", &b);
    TrackingService::Track("K", &c);
    TrackingService::Feed("K");
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(Tracking, ListenerRemovingItselfDuringFeedLeavesTheOthersCalledOnce) {
    TrackingService::Track("K", &a);
    TrackingService::Track("K", &b);
    TrackingService::Track("K", &c);
    // B drops out in the middle of the walk C, B, A. The running feed must still reach A exactly
    // once; the next one gives C, A.
    b.onCall = [&] { TrackingService::UnTrack("K", &b); };
    TrackingService::Feed("K");
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    calls.clear();
    TrackingService::Feed("K");
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
}

TEST_F(Tracking, EmptiedKeyIsSilentAndAnEntryAddedDuringFeedWaitsForTheNext) {
    TrackingService::Track("K", &a);
    a.onCall = [&] {
        a.onCall = nullptr;
        TrackingService::Track("K", &b);
    };
    TrackingService::Feed("K");
    // B was added while A was being called, so this feed records A alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    TrackingService::UnTrack("K", &a);
    TrackingService::UnTrack("K", &b);
    calls.clear();
    TrackingService::Feed("K");
    TrackingService::UnTrack("K", &c);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // The key outlives its last listener. That is why feeding it, or untracking C which was never
    // under it, gives no warning here, unlike the unknown keys in the first test.
    EXPECT_EQ(TrackingService::Trackers().count("K"), 1u);
}

TEST_F(Tracking, TwiceRegisteredListenerIsCalledTwiceAndUnTrackRemovesOneEntry) {
    TrackingService::Track("K", &a);
    TrackingService::Track("K", &a);
    TrackingService::Feed("K");
    EXPECT_EQ(calls.size(), 2u);
    TrackingService::UnTrack("K", &a);
    calls.clear();
    TrackingService::Feed("K");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Tracking, FilterSeesTheArgumentsAndRejectsOnlyItsOwnEntry) {
    TrackingService::Track("K", &a);
    // The empty check guards args[0], and any_cast throws if the argument is not an int. Fed 1,
    // the filter rejects B and A is still called; fed 2, B comes first because it was registered
    // last.
    TrackingService::Track(
        "K", &b, [](const TrackArgs& args) { return !args.empty() && std::any_cast<int>(args[0]) == 2; });
    TrackingService::Feed("K", {1});
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    TrackingService::Feed("K", {2});
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Tracking, ListenersReceiveTheFedArgumentsUnchanged) {
    TrackingService::Track("K", &a);
    TrackingService::Track("K", &b);
    int amount = 3;
    // The text is wrapped in std::string because a bare literal would be stored as const char* and
    // the any_cast below would throw. The pointer shows that an address arrives as the same
    // address.
    TrackingService::Feed("K", {amount, std::string("coin"), &amount});
    TrackingService::Feed("K");
    for (Listener* listener : {&a, &b}) {
        ASSERT_EQ(listener->received.size(), 2u) << listener->name;
        const TrackArgs& args = listener->received[0];
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(std::any_cast<int>(args[0]), 3);
        EXPECT_EQ(std::any_cast<std::string>(args[1]), "coin");
        EXPECT_EQ(std::any_cast<int*>(args[2]), &amount);
        EXPECT_TRUE(listener->received[1].empty());
    }
}
