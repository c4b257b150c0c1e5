/*
 * Waits for a condition by checking it repeatedly with a delay in between. The four public
 * functions differ only in the value they wait for and in whether a timeout applies; the timed
 * ones race Poll against a timer.
 */
#include "game/framework/async/AsyncUtils.h"

#include <algorithm>
#include <utility>

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

namespace {
// Polls until condition() equals awaited.
Task<void> Poll(CancellationToken ct, std::function<bool()> condition, bool awaited, int pollDelay) {
    // A zero delay would complete at once and spin without ever yielding.
    pollDelay = std::max(pollDelay, 1);
    // Checked before the first delay, so a condition already met completes without waiting.
    while (condition() != awaited) {
        Task<bool> delay = engine::TimerDelay(pollDelay, ct);
        bool elapsed = co_await delay;
        // A delay cut short ends the wait without an exception, so completion alone does not prove
        // the condition was met.
        if (!elapsed) {
            co_return;
        }
    }
}

Task<void> PollWithTimeout(CancellationToken ct, std::function<bool()> condition, bool awaited, int pollDelay,
                           int timeout) {
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    // Linked to ct, so the caller's cancellation reaches both tasks, while this function can also
    // stop them itself.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(ct);
    Task<void> poll = Poll(linked.Token(), std::move(condition), awaited, pollDelay);
    Task<bool> timer = engine::TimerDelay(std::max(timeout, 0), linked.Token());
    Task<int> first = engine::WhenAny(poll, timer);
    int winner = co_await first;
    // Cancellation can end the race too; this check keeps it from being reported as a timeout.
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    // Stops whichever task lost the race, so no poll or timer lingers.
    linked.Cancel();
    // Index 0 is poll, the first argument of WhenAny; the other index means the timer finished
    // first.
    if (winner == 0) {
        co_await poll;
        co_return;
    }
    co_await timer;
    throw engine::TimeoutException();
}
} // namespace

Task<void> AsyncUtils::WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, int pollDelay) {
    return Poll(std::move(ct), std::move(condition), true, pollDelay);
}

Task<void> AsyncUtils::WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, int pollDelay) {
    return Poll(std::move(ct), std::move(condition), false, pollDelay);
}

Task<void> AsyncUtils::WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, int pollDelay,
                                      int timeout) {
    return PollWithTimeout(std::move(ct), std::move(condition), true, pollDelay, timeout);
}

Task<void> AsyncUtils::WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, int pollDelay,
                                      int timeout) {
    return PollWithTimeout(std::move(ct), std::move(condition), false, pollDelay, timeout);
}
