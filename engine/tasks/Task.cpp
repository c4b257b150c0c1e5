/*
 * Connects the awaiters to the running Application's TaskScheduler. The await_suspend methods get
 * the scheduler and the current frame from running() and register the coroutine handle there.
 * TimerDelay is itself a coroutine: it answers the trivial cases first and otherwise suspends on a
 * TimerAwaiter.
 */
#include "engine/tasks/Task.h"

#include "engine/core/AppServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <stdexcept>

namespace engine {

void detail::NoApplication() {
    throw std::logic_error("Awaiting a delay, a frame or a condition needs a running Application");
}

namespace {
// The running Application's scheduler and its frame.
struct Running {
    TaskScheduler& tasks;
    int frame;
};
// Throws when either is absent. An exception from await_suspend is rethrown inside the awaiting
// coroutine, so it becomes that task's error.
Running running() {
    TaskScheduler* tasks = TaskScheduler::Current();
    const TimeState* time = Time::StateOf(AppServices::Current());
    if (!tasks || !time) {
        detail::NoApplication();
    }
    return {*tasks, time->frameCount};
}
} // namespace

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) const {
    Running a = running();
    a.tasks.AddNextFrame(h, a.frame);
}

void WaitUntilAwaiter::await_suspend(std::coroutine_handle<> h) {
    Running a = running();
    a.tasks.AddCondition(h, std::move(condition), a.frame);
}

namespace {
struct TimerAwaiter {
    double due;
    CancellationToken token;
    bool cancelled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        Running a = running();
        // cancelled lives in the awaiter, inside the suspended coroutine's frame, so its address
        // holds until await_resume reads it.
        a.tasks.AddTimer(h, due, token, &cancelled, a.frame);
    }
    bool await_resume() const noexcept { return !cancelled; }
};

} // namespace

Task<bool> TimerDelay(int ms, CancellationToken token) {
    // Tested before the token, so a delay of 0 gives true even if the token is already cancelled.
    if (ms <= 0) {
        co_return true;
    }
    if (token.IsCancellationRequested()) {
        co_return false;
    }
    // A named awaiter: GCC 12 destroys a temporary one twice inside co_return.
    TimerAwaiter awaiter{running().tasks.clock()->NowMs() + ms, token};
    bool elapsed = co_await awaiter;
    co_return elapsed;
}

} // namespace engine
