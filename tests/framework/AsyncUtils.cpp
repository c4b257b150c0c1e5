/*
 * Pins the timing of the two polling waits, one until a condition holds and one while it does,
 * with and without a time-out. The fixture drives a manual clock in frames of 1 ms, so the number
 * of frames run is also the time in milliseconds and each poll can be predicted exactly.
 * Conditions made by TrueFrom record when they were tested, which shows how often a wait looked as
 * well as when it ended. Several tests finish by checking that no timer is left pending.
 */
#include "HeadlessFixture.h"

#include "game/framework/async/AsyncUtils.h"

#include <stdexcept>
#include <vector>

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

class AsyncWaits : public testing_support::HeadlessFixture {
  protected:
    // Frames of 1 ms, the clock moved by exactly that much.
    void RunMs(int ms) {
        for (int i = 0; i < ms; ++i) {
            // The clock moves before the tick, so a condition tested during the tick already sees
            // the new time: in the 25th frame it reads 25.
            clock.Advance(1.0);
            app->Tick(0.001f);
        }
    }
    // A condition that records when it was tested and turns true at trueAtMs.
    std::function<bool()> TrueFrom(double trueAtMs) {
        // The closure writes into the fixture's list, which is shared by all conditions made in
        // one test.
        return [this, trueAtMs] {
            tests.push_back(clock.NowMs());
            return clock.NowMs() >= trueAtMs;
        };
    }
    std::vector<double> tests;
};

TEST_F(AsyncWaits, ConditionAlreadyMetCompletesInsideTheCallWithoutATimer) {
    Task<void> until = AsyncUtils::WaitUntilAsync({}, TrueFrom(0));
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_EQ(tests.size(), 1u);
    Task<void> whileFalse = AsyncUtils::WaitWhileAsync({}, [] { return false; });
    EXPECT_TRUE(whileFalse.IsCompletedSuccessfully());
    // Neither wait slept, so neither may have left a delay behind.
    EXPECT_EQ(app->tasks().PendingCount(), 0u);
}

TEST_F(AsyncWaits, PollsAtTheCallThenAfterEachDelayUntilTheConditionHolds) {
    // The condition turns true at 60 ms but is looked at only at 0, 25, 50 and 75, so the wait
    // ends at 75. It is still open after 74 frames and done after one more.
    Task<void> wait = AsyncUtils::WaitUntilAsync({}, TrueFrom(60), 25);
    RunMs(74);
    EXPECT_FALSE(wait.IsCompleted());
    RunMs(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(tests, (std::vector<double>{0, 25, 50, 75}));
}

TEST_F(AsyncWaits, WaitWhileEndsAtTheFirstFalseTest) {
    // Tested at 0, 10, 20 and 30 ms; at 30 the comparison 30 < 30 is false for the first time.
    Task<void> wait = AsyncUtils::WaitWhileAsync(
        {}, [this] { return clock.NowMs() < 30; }, 10);
    RunMs(29);
    EXPECT_FALSE(wait.IsCompleted());
    RunMs(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(AsyncWaits, CancellingDuringASleepEndsQuietlyInBothForms) {
    CancellationTokenSource cts;
    Task<void> plain = AsyncUtils::WaitUntilAsync(
        cts.Token(), [] { return false; }, 25);
    Task<void> timed = AsyncUtils::WaitUntilAsync(
        cts.Token(), [] { return false; }, 25, 1000);
    // 10 ms falls inside the first sleep of 25 ms. One frame after the cancel both waits are over,
    // so the sleep itself is cut short and not merely followed by a check.
    RunMs(10);
    cts.Cancel();
    RunMs(1);
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_TRUE(timed.IsCompletedSuccessfully());
    RunMs(1);
    // The timed form also had a time-out running to 1000 ms, which must be gone as well.
    EXPECT_EQ(app->tasks().PendingCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AsyncWaits, AlreadyCancelledTokenStillTestsOnceInThePlainFormAndNotAtAllWithATimeOut) {
    CancellationTokenSource cts;
    cts.Cancel();
    // The condition would need 1e9 ms to hold, so completion here comes from the token. The single
    // recorded test shows that the plain form looks at the condition before the token.
    Task<void> plain = AsyncUtils::WaitUntilAsync(cts.Token(), TrueFrom(1e9));
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_EQ(tests.size(), 1u);
    Task<void> timed = AsyncUtils::WaitUntilAsync(cts.Token(), TrueFrom(1e9), 25, 0);
    EXPECT_TRUE(timed.IsCompletedSuccessfully());
    // Still 1, so the timed form did not test at all. Its time-out of 0 does not turn the
    // cancelled wait into a failure either.
    EXPECT_EQ(tests.size(), 1u);
}

TEST_F(AsyncWaits, ZeroTimeOutFailsAtOnceUnlessTheConditionAlreadyHolds) {
    Task<void> failing = AsyncUtils::WaitUntilAsync(
        {}, [] { return false; }, 25, 0);
    // Faulted without a frame having run, so a time-out of 0 is settled inside the call.
    ASSERT_TRUE(failing.IsFaulted());
    try {
        failing.Result();
        FAIL() << "expected a time-out";
    } catch (const engine::TimeoutException& e) {
        EXPECT_STREQ(e.what(), "The operation has timed out.");
    }
    // The condition is tested before the time-out applies, so one that already holds wins even
    // against 0.
    Task<void> passing = AsyncUtils::WaitUntilAsync(
        {}, [] { return true; }, 25, 0);
    EXPECT_TRUE(passing.IsCompletedSuccessfully());
    Task<void> whilePassing = AsyncUtils::WaitWhileAsync(
        {}, [] { return false; }, 25, 0);
    EXPECT_TRUE(whilePassing.IsCompletedSuccessfully());
}

TEST_F(AsyncWaits, TimeOutFailsWhenItPassesFirstAndIsStoppedWhenTheConditionWins) {
    Task<void> late = AsyncUtils::WaitUntilAsync(
        {}, [] { return false; }, 25, 60);
    Task<void> lateWhile = AsyncUtils::WaitWhileAsync(
        {}, [] { return true; }, 25, 60);
    Task<void> early = AsyncUtils::WaitUntilAsync({}, TrueFrom(40), 25, 60);
    Task<void> earlyWhile = AsyncUtils::WaitWhileAsync(
        {}, [this] { return clock.NowMs() < 40; }, 25, 60);
    // The early waits turn at 40 ms and notice it at the 50 ms poll, before their limit of 60. The
    // late ones reach 60 between the polls at 50 and 75 and must fail there without waiting for
    // the next poll.
    RunMs(50);
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    EXPECT_TRUE(earlyWhile.IsCompletedSuccessfully());
    EXPECT_FALSE(late.IsCompleted());
    EXPECT_FALSE(lateWhile.IsCompleted());
    RunMs(10);
    EXPECT_TRUE(late.IsFaulted());
    EXPECT_THROW(late.Result(), engine::TimeoutException);
    EXPECT_TRUE(lateWhile.IsFaulted());
    EXPECT_THROW(lateWhile.Result(), engine::TimeoutException);
    RunMs(1);
    // The clock stands at 61 ms, so the late waits' sleeps up to 75 would still be pending had the
    // time-out not stopped them.
    EXPECT_EQ(app->tasks().PendingCount(), 0u);
}

TEST_F(AsyncWaits, ErrorOfTheConditionFailsTheWait) {
    int calls = 0;
    auto condition = [&calls]() -> bool {
        // The first call happens inside the wait's own call and the second at the 25 ms poll, so
        // the error arises after a sleep.
        if (++calls == 2) {
            throw std::runtime_error("condition broke");
        }
        return false;
    };
    Task<void> plain = AsyncUtils::WaitUntilAsync({}, condition, 25);
    RunMs(25);
    ASSERT_TRUE(plain.IsFaulted());
    EXPECT_THROW(plain.Result(), std::runtime_error);
    // The counter is captured by reference, so resetting it rearms the same condition for the
    // second wait. The negation turns its false into a reason to keep waiting.
    calls = 0;
    Task<void> timed = AsyncUtils::WaitWhileAsync(
        {}, [&] { return !condition(); }, 25, 1000);
    // One frame more than the plain form gets, leaving room for the error to pass through the race
    // with the time-out.
    RunMs(26);
    ASSERT_TRUE(timed.IsFaulted());
    EXPECT_THROW(timed.Result(), std::runtime_error);
}
