// The event bus: handler order, duplicates, re-entrant changes, guarded handlers and the
// unsubscribe warning, one table row per case.
#include "HeadlessFixture.h"
#include "engine/core/Delegate.h"
#include "game/framework/events/BasicEventProvider.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Delegate;
using engine::LogLevel;

// The integer travels in the event, so a recorded entry such as r2.P2 shows which Trigger call
// delivered it, not only which handler ran.
struct Ping : IEvent {
    explicit Ping(int v) : value(v) {}
    int value;
};
// A second event type lets a Ping handler raise something else in the middle of a trigger without
// calling itself again.
struct Pong : IEvent {};

// Handlers bound to an object and a member, as the game's components subscribe.
struct Recorder {
    // Borrowed from the test body. It must be set before a handler runs; a Recorder with a null
    // pointer will do where handlers are only compared and not triggered.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnPing(const Ping& e) { calls->push_back(name + ".P" + std::to_string(e.value)); }
    void OnPingNoArgs() { calls->push_back(name + ".A"); }
    void OnPong() { calls->push_back(name + ".Pong"); }
};

// Builds a new delegate on each call. Two results for the same recorder compare equal because
// object and member match, which is what lets a row pass a fresh P(b.r1) to Unsubscribe. The
// delegate holds the recorder's address, so the recorder must outlive its last trigger.
Delegate<void(const Ping&)> P(Recorder& r) {
    return Delegate<void(const Ping&)>::Bind<&Recorder::OnPing>(&r);
}
// The argument-less counterpart of P, for the same event. The bus keeps the two kinds in separate
// lists, so P(r) and A(r) do not remove each other.
Delegate<void()> A(Recorder& r) {
    return Delegate<void()>::Bind<&Recorder::OnPingNoArgs>(&r);
}

// Gives the captureless row functions access to objects that exist only while a test runs.
// Handlers written in the rows capture the Bus by reference, so each Trigger has to happen before
// run returns.
struct Bus {
    EventManager& events;
    std::vector<std::string>& calls;
    Recorder& r1;
    Recorder& r2;
};

// The log counts are compared exactly and default to zero, so a row that does not mention warnings
// or errors also asserts that the bus logged none.
struct Case {
    const char* name;
    std::function<void(Bus&)> run;
    std::vector<std::string> calls;
    size_t warnings = 0;
    size_t errors = 0;
    std::vector<std::string> errorLines = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"NoHandlersDoesNothing", [](Bus& b) { b.events.Trigger(Ping(1)); }, {}},
        {"PayloadHandlersRunBeforeArgumentLessOnesWhicheverSubscribedFirst",
         [](Bus& b) {
             // Subscribed first but expected last. Payload handlers run in their own subscription
             // order, r2 before r1, and only then the argument-less list.
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Subscribe<Ping>(P(b.r2));
             b.events.Subscribe<Ping>(P(b.r1));
             b.events.Trigger(Ping(1));
         },
         {"r2.P1", "r1.P1", "r1.A"}},
        {"TwiceSubscribedRunsTwiceAndOneUnsubscribeLeavesOne",
         [](Bus& b) {
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Trigger(Ping(1));
             // Removes one of the two equal entries. The first trigger gives two calls and the
             // second gives one, hence three in the expected list.
             b.events.Unsubscribe<Ping>(A(b.r1));
             b.events.Trigger(Ping(2));
         },
         {"r1.A", "r1.A", "r1.A"}},
        {"PayloadHandlerSubscribingArgumentLessOneRunsItInTheSameTrigger",
         [](Bus& b) {
             // The argument-less list is looked up only after the payload handlers have run, so an
             // entry added here is still in time for the current trigger.
             b.events.Subscribe<Ping>([&b](const Ping&) {
                 b.calls.push_back("outer");
                 b.events.Subscribe<Ping>(A(b.r2));
             });
             b.events.Trigger(Ping(1));
         },
         {"outer", "r2.A"}},
        {"PayloadHandlerSubscribedDuringTriggerRunsFromTheNextOne",
         [](Bus& b) {
             bool added = false;
             // The flag is captured by value, so the handler changes its own copy and the local
             // variable stays false. It keeps the handler from adding r2 again on a later trigger.
             b.events.Subscribe<Ping>([&b, added](const Ping&) mutable {
                 b.calls.push_back("outer");
                 if (!added) {
                     added = true;
                     b.events.Subscribe<Ping>(P(b.r2));
                 }
             });
             // The payload handlers of a trigger are fixed when it starts. The first call records
             // only outer, and the number in r2.P2 proves that the new handler first ran in the
             // second.
             b.events.Trigger(Ping(1));
             b.events.Trigger(Ping(2));
         },
         {"outer", "outer", "r2.P2"}},
        {"ArgumentLessHandlerSubscribedByAnotherRunsFromTheNextTrigger",
         [](Bus& b) {
             bool added = false;
             // Wrapping the lambda in Delegate of void() places it in the argument-less list. That
             // list is fixed once its own pass begins, so the entry added from inside waits for
             // the next trigger.
             b.events.Subscribe<Ping>(Delegate<void()>([&b, added]() mutable {
                 b.calls.push_back("outer");
                 if (!added) {
                     added = true;
                     b.events.Subscribe<Ping>(A(b.r2));
                 }
             }));
             b.events.Trigger(Ping(1));
             b.events.Trigger(Ping(2));
         },
         {"outer", "outer", "r2.A"}},
        {"PayloadHandlerUnsubscribedDuringTriggerStillRunsInIt",
         [](Bus& b) {
             // Removes r2 while the payload pass is already under way, so r2 still receives Ping 1
             // but not Ping 2. On the second trigger r2 is already gone, and since this handler
             // keeps the list present, no warning is logged.
             b.events.Subscribe<Ping>([&b](const Ping&) { b.events.Unsubscribe<Ping>(P(b.r2)); });
             b.events.Subscribe<Ping>(P(b.r2));
             b.events.Trigger(Ping(1));
             b.events.Trigger(Ping(2));
         },
         {"r2.P1"}},
        {"ThrowingHandlerIsLoggedOnceAndTheOthersStillRun",
         [](Bus& b) {
             // Each handler is guarded on its own, so a throw in either list does not stop those
             // after it. Standard exceptions are logged as type name and what() text.
             b.events.Subscribe<Ping>([](const Ping&) { throw std::runtime_error("handler broke"); });
             b.events.Subscribe<Ping>(P(b.r1));
             b.events.Subscribe<Ping>(Delegate<void()>([] { throw std::out_of_range("handler broke"); }));
             // A thrown value that is not a std::exception has no message to show, so the log
             // names its type, int, followed by a fixed text.
             b.events.Subscribe<Ping>(Delegate<void()>([] { throw 7; }));
             b.events.Subscribe<Ping>(A(b.r2));
             b.events.Trigger(Ping(1));
         },
         {"r1.P1", "r2.A"},
         0,
         3,
         {"std::runtime_error: handler broke", "std::out_of_range: handler broke",
          "int: an event handler failed"}},
        {"ArgumentLessHandlerRemovedByAPayloadHandlerDoesNotRunInThatTrigger",
         [](Bus& b) {
             b.events.Subscribe<Ping>(A(b.r1));
             // The removal happens before the argument-less list is taken, so r1 is skipped at
             // once. This mirrors the row where a payload handler adds an argument-less one.
             b.events.Subscribe<Ping>([&b](const Ping&) { b.events.Unsubscribe<Ping>(A(b.r1)); });
             b.events.Subscribe<Ping>(A(b.r2));
             b.events.Trigger(Ping(1));
         },
         {"r2.A"}},
        {"ArgumentLessHandlerRemovedByAnotherStillRunsInThatTrigger",
         [](Bus& b) {
             // Here the remover is in the same list as its target, and that pass has already
             // begun. r2 therefore runs once more in trigger 1 and is missing from trigger 2.
             b.events.Subscribe<Ping>(Delegate<void()>([&b] {
                 b.calls.push_back("outer");
                 b.events.Unsubscribe<Ping>(A(b.r2));
             }));
             b.events.Subscribe<Ping>(A(b.r2));
             b.events.Trigger(Ping(1));
             b.events.Trigger(Ping(2));
         },
         {"outer", "r2.A", "outer"}},
        {"NestedTriggerRunsWholeBeforeTheOuterGoesOn",
         [](Bus& b) {
             b.events.Subscribe<Pong>(Delegate<void()>::Bind<&Recorder::OnPong>(&b.r2));
             // Trigger is synchronous and may be called from a handler. The Pong handler finishes
             // before the Ping pass moves on to r1.
             b.events.Subscribe<Ping>([&b](const Ping&) { b.events.Trigger(Pong{}); });
             b.events.Subscribe<Ping>(P(b.r1));
             b.events.Trigger(Ping(1));
         },
         {"r2.Pong", "r1.P1"}},
        {"HandlerMadeAnewFromTheSameObjectAndMemberUnsubscribesTheEarlierOne",
         [](Bus& b) {
             b.events.Subscribe<Ping>(P(b.r1));
             b.events.Subscribe<Ping>(P(b.r2));
             b.events.Unsubscribe<Ping>(P(b.r1));
             b.events.Trigger(Ping(1));
         },
         {"r2.P1"}},
        {"LambdaHandlerIsEqualOnlyToItself",
         [](Bus& b) {
             // Each call of make wraps a new lambda. The code is identical, but there is no object
             // and member to compare, so only copies of one delegate are equal.
             auto make = [&b] { return Delegate<void()>([&b] { b.calls.push_back("lambda"); }); };
             Delegate<void()> kept = make();
             b.events.Subscribe<Ping>(kept);
             // Matches nothing, so kept still runs on Ping 1. Unsubscribing kept itself afterwards
             // succeeds, and Ping 2 records nothing.
             b.events.Unsubscribe<Ping>(make());
             b.events.Trigger(Ping(1));
             b.events.Unsubscribe<Ping>(kept);
             b.events.Trigger(Ping(2));
         },
         {"lambda"}},
        {"EmptyHandlerIsSkipped",
         [](Bus& b) {
             // Empty delegates of both kinds are subscribed. Calling one would show up as a logged
             // error, and this row expects none.
             b.events.Subscribe<Ping>(Delegate<void(const Ping&)>());
             b.events.Subscribe<Ping>(Delegate<void()>());
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Trigger(Ping(1));
         },
         {"r1.A"}},
        {"UnsubscribingAHandlerNotInAPresentListChangesNothingAndSaysNothing",
         [](Bus& b) {
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Unsubscribe<Ping>(A(b.r2));
             b.events.Trigger(Ping(1));
         },
         {"r1.A"}},
        {"UnsubscribingAfterTheLastHandlerWarns",
         [](Bus& b) {
             b.events.Subscribe<Ping>(A(b.r1));
             b.events.Unsubscribe<Ping>(A(b.r1));
             // The list disappeared with its last handler, so this call warns. The next one warns
             // too, because no payload handler for Ping was ever subscribed, which makes two.
             b.events.Unsubscribe<Ping>(A(b.r1));
             b.events.Unsubscribe<Ping>(P(b.r1));
             b.events.Trigger(Ping(1));
         },
         {},
         2},
    };
    return cases;
}

class EventBus : public testing_support::HeadlessFixture, public ::testing::WithParamInterface<Case> {
  protected:
    EventBus() {
        // Runs in the constructor body, when all members below already exist, including the
        // counter that the callback changes.
        events.Initialize(installer, [this] { ++ready; });
    }

    // Declared before the event manager so that it is destroyed after it.
    GameInstaller installer;
    EventManager events;
    int ready = 0;
};

TEST_P(EventBus, Case) {
    // The callback must have run exactly once, inside Initialize itself, as no frame has been
    // stepped yet.
    ASSERT_EQ(ready, 1);
    std::vector<std::string> calls;
    Recorder r1{&calls, "r1"};
    Recorder r2{&calls, "r2"};
    Bus bus{events, calls, r1, r2};
    GetParam().run(bus);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), GetParam().errors);
    for (const std::string& line : GetParam().errorLines) {
        EXPECT_EQ(log.Count(LogLevel::Error, line), 1u) << line;
    }
}

// The row name becomes part of the test name, as in Rows/EventBus.Case/EmptyHandlerIsSkipped.
// Names must therefore be unique and hold only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Rows, EventBus, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return std::string(row.param.name);
                         });

using EventBusFixture = testing_support::HeadlessFixture;

TEST_F(EventBusFixture, UnsubscribeWarningNamesTheNestedTypeAndEmptyListsLoseTheirEntry) {
    GameInstaller installer;
    EventManager events;
    events.Initialize(installer, [] {});
    // The calls pointer stays null, which is fine here because nothing is triggered; the recorder
    // only gives the handlers an identity.
    Recorder r{};
    auto handler = Delegate<void()>::Bind<&Recorder::OnPong>(&r);

    events.Unsubscribe<Events::BlastIce>(handler);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "EventBus: Unsubscribe failed, no event of type Events+BlastIce"));

    events.Subscribe<Events::BlastIce>(handler);
    EXPECT_EQ(events.EventProvider()->NoArgsEventDictionary().size(), 1u);
    // A different member of the same object does not match, so the entry with its one handler
    // stays. Only removing the last handler erases the key.
    events.Unsubscribe<Events::BlastIce>(Delegate<void()>::Bind<&Recorder::OnPingNoArgs>(&r));
    EXPECT_EQ(events.EventProvider()->NoArgsEventDictionary().size(), 1u);
    events.Unsubscribe<Events::BlastIce>(handler);
    EXPECT_TRUE(events.EventProvider()->NoArgsEventDictionary().empty());
    // Still the single warning from the first call: neither the mismatch nor the removal of the
    // last handler logged one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

} // namespace
