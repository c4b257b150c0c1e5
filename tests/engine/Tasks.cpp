#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"

#include <utility>

#include <stdexcept>
#include <vector>

using namespace engine;

class Tasks : public testing_support::HeadlessFixture {};

namespace {
Task<int> Immediate(std::vector<int>& trace) {
    trace.push_back(1);
    co_return 7;
}

Task<> AwaitsCompleted(std::vector<int>& trace) {
    Task<int> t = Immediate(trace);
    int v = co_await t;
    trace.push_back(v);
}

Task<> DelayThenMark(int ms, int& frame) {
    co_await Delay(ms);
    frame = Time::frameCount();
}
} // namespace

TEST_F(Tasks, CodeBeforeFirstSuspensionRunsInsideTheCall) {
    std::vector<int> trace;
    auto t = AwaitsCompleted(trace);
    // Awaiting a completed task does not wait for a frame.
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(trace, (std::vector<int>{1, 7}));
}

TEST_F(Tasks, DelayResumesInFirstFrameWhoseAccumulatedDeltaReachesIt) {
    // Started in frame 0; frames 1..6 each add 1/60 s, and 6/60 s reaches 100 ms.
    int frame = -1;
    DelayThenMark(100, frame).Forget();
    Steps(5);
    EXPECT_EQ(frame, -1);
    Step();
    EXPECT_EQ(frame, 6);
}

TEST_F(Tasks, DelayStartedMidRunCountsFromTheNextFrame) {
    Steps(3);
    int frame = -1;
    DelayThenMark(50, frame).Forget(); // 3/60 s
    Steps(3);
    EXPECT_EQ(frame, 6);
}

namespace {
using Trace = std::vector<std::pair<char, int>>;

Task<> DelayThenNote(int ms, char name, Trace& trace) {
    co_await Delay(ms);
    trace.push_back({name, Time::frameCount()});
}

// Starts one delay in the Update of the frame given, before that frame's task phase.
class StartsDelayInUpdate : public Component {
  public:
    int frame = 0;
    Trace* trace = nullptr;

  protected:
    void Update() override {
        if (Time::frameCount() == frame) {
            DelayThenNote(1, 'G', *trace).Forget();
        }
    }
};
} // namespace

TEST_F(Tasks, DelaysOfMixedLengthsResumeInTheirFrameInTheOrderTheyBegan) {
    Trace trace;
    auto* starter = GameObject::Create("starter")->AddComponent<StartsDelayInUpdate>();
    starter->frame = 2;
    starter->trace = &trace;
    DelayThenNote(50, 'A', trace).Forget();
    DelayThenNote(1, 'C', trace).Forget();
    DelayThenNote(17, 'D', trace).Forget();
    DelayThenNote(16, 'E', trace).Forget();
    DelayThenNote(3'600'000, 'F', trace).Forget();
    Step();
    // B waits less than A but began later: in frame 3, where both end, A comes first; G,
    // begun in frame 2's Update (before that frame's task phase), counts from frame 3 and
    // comes after both.
    DelayThenNote(33, 'B', trace).Forget();
    Steps(4);
    EXPECT_EQ(trace, (Trace{{'C', 1}, {'E', 1}, {'D', 2}, {'A', 3}, {'B', 3}, {'G', 3}}));
    EXPECT_EQ(app->tasks().PendingCount(), 1u);
}

TEST_F(Tasks, WaitUntilFirstTestsInTheNextFrame) {
    int tests = 0;
    bool done = false;
    // Coroutine lambdas are named so their captures outlive the frame.
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++tests;
            return tests >= 2;
        });
        done = true;
    };
    auto t = body();
    EXPECT_EQ(tests, 0);
    Step();
    EXPECT_EQ(tests, 1);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(Tasks, TimerDelayFollowsTheClockAndCancellationEndsQuietly) {
    CancellationTokenSource cts;
    auto elapsed = TimerDelay(100);
    auto cancelled = TimerDelay(100, cts.Token());
    Step(0.05f);
    EXPECT_FALSE(elapsed.IsCompleted());
    cts.Cancel();
    Step(0.001f);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.IsFaulted());
    EXPECT_FALSE(cancelled.Result());
    EXPECT_FALSE(elapsed.IsCompleted());
    clock.Advance(60);
    Step(0.0f);
    ASSERT_TRUE(elapsed.IsCompleted());
    EXPECT_TRUE(elapsed.Result());
}

TEST_F(Tasks, LinkedSourceIsCancelledByItsParent) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(linked.Token().IsCancellationRequested());
    CancellationTokenSource other;
    auto own = CancellationTokenSource::CreateLinkedTokenSource(other.Token());
    own.Cancel();
    EXPECT_FALSE(other.IsCancellationRequested());
}

TEST_F(Tasks, WhenAnyReportsTheFirstFinished) {
    auto slow = TimerDelay(500);
    auto delay20 = []() -> Task<> { co_await Delay(20); };
    auto any = WhenAny(slow, delay20());
    Steps(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    // Both already complete: the first argument counts.
    auto both = WhenAny(Task<>::CompletedTask(), TimerDelay(0));
    EXPECT_EQ(both.Result(), 0);
}

TEST_F(Tasks, ErrorsReachTheAwaiterAndDetachedErrorsAreLogged) {
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    bool caught = false;
    auto catching = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "boom";
        }
    };
    auto outer = catching();
    failing().Forget();
    Step();
    EXPECT_TRUE(caught);
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1u);
}

TEST_F(Tasks, TimeoutErrorHasTheStandardMessage) {
    EXPECT_STREQ(TimeoutException().what(), "The operation has timed out.");
}

TEST_F(Tasks, PendingTasksAreReleasedWhenTheApplicationEnds) {
    // Leak checkers see this: a chain of awaiting tasks dies with the application.
    auto inner = []() -> Task<> { co_await Delay(100000); };
    auto chain = [&]() -> Task<> { co_await inner(); };
    auto outer = chain();
    Step();
    app.reset();
    EXPECT_FALSE(outer.IsCompleted());
}
