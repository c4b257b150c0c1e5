#include "engine/tasks/Task.h"

#include "engine/core/Application.h"

#include <stdexcept>

namespace engine {

void detail::NoApplication() {
    throw std::logic_error("Awaiting a delay, a frame or a condition needs a running Application");
}

namespace {
Application& app() {
    Application* a = Application::Current();
    if (!a) {
        detail::NoApplication();
    }
    return *a;
}
} // namespace

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) const {
    Application& a = app();
    a.tasks().AddNextFrame(h, a.time().frameCount);
}

void WaitUntilAwaiter::await_suspend(std::coroutine_handle<> h) {
    Application& a = app();
    a.tasks().AddCondition(h, std::move(condition), a.time().frameCount);
}

namespace {
struct TimerAwaiter {
    double due;
    CancellationToken token;
    bool cancelled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        Application& a = app();
        a.tasks().AddTimer(h, due, token, &cancelled, a.time().frameCount);
    }
    bool await_resume() const noexcept { return !cancelled; }
};

} // namespace

Task<bool> TimerDelay(int ms, CancellationToken token) {
    if (ms <= 0) {
        co_return true;
    }
    if (token.IsCancellationRequested()) {
        co_return false;
    }
    // A named awaiter: GCC 12 destroys a temporary one twice inside co_return.
    TimerAwaiter awaiter{app().clock().NowMs() + ms, token};
    bool elapsed = co_await awaiter;
    co_return elapsed;
}

} // namespace engine
