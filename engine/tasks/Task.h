#pragma once
// Awaitable tasks on the frame loop (C++20 coroutines), all on the main thread.
//
// A task is eager: calling a task function runs it at once up to its first real
// suspension. Awaiting a completed task continues without a frame break. A Task is a
// shared handle to the result; call Forget() to let the work run on its own (a task result
// left unused is a compiler warning, so that letting go is always said).
// An error nobody awaited is logged when the last handle is gone. A task has at most one
// awaiter while it is pending (any number once it has completed).
#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskScheduler.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

class TimeoutException : public std::runtime_error {
  public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

class OperationCanceledException : public std::runtime_error {
  public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

struct TaskStateBase {
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool done = false;
    bool observed = false;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() {
        if (error && !observed) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            } catch (...) {
                Log::Error("A task failed with an unknown error");
            }
        }
    }
};

template <typename T> struct TaskState : TaskStateBase { std::optional<T> value; };

template <> struct TaskState<void> : TaskStateBase {};

template <typename T> struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        // Destroyed before completing (shutdown): whoever awaited us can never resume.
        if (!state->done && state->continuation) {
            std::exchange(state->continuation, {}).destroy();
        }
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState<T>> s = h.promise().state;
            s->done = true;
            std::coroutine_handle<> next = std::exchange(s->continuation, {});
            h.destroy();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

} // namespace detail

template <typename T = void> class [[nodiscard]] Task {
  public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <typename U> void return_value(U&& v) { this->state->value.emplace(std::forward<U>(v)); }
    };

    Task() = default;

    // A task that has already completed with a value.
    static Task FromResult(T v) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(v));
        s->done = true;
        return Task(s);
    }

    bool valid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->done; }
    bool IsFaulted() const { return _state && _state->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    // The value of a completed task; rethrows its error.
    T& Result() const {
        _state->observed = true;
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        return *_state->value;
    }
    void Forget() { _state.reset(); }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<State> s;
            bool await_ready() const noexcept { return !s || s->done; }
            void await_suspend(std::coroutine_handle<> h) { s->continuation = h; }
            T await_resume() {
                s->observed = true;
                if (s->error) {
                    std::rethrow_exception(s->error);
                }
                return std::move(*s->value);
            }
        };
        return Awaiter{_state};
    }

  private:
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

template <> class [[nodiscard]] Task<void> {
  public:
    using State = detail::TaskState<void>;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;

    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->done = true;
        return Task(s);
    }

    bool valid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->done; }
    bool IsFaulted() const { return _state && _state->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    // Rethrows the error of a completed task.
    void Result() const {
        if (_state) {
            _state->observed = true;
            if (_state->error) {
                std::rethrow_exception(_state->error);
            }
        }
    }
    void Forget() { _state.reset(); }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<State> s;
            bool await_ready() const noexcept { return !s || s->done; }
            void await_suspend(std::coroutine_handle<> h) { s->continuation = h; }
            void await_resume() {
                if (s) {
                    s->observed = true;
                    if (s->error) {
                        std::rethrow_exception(s->error);
                    }
                }
            }
        };
        return Awaiter{_state};
    }

  private:
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

// ---- awaitables resumed by the current Application's TaskScheduler ----
// Awaiting one without a current Application fails the task with std::logic_error.

namespace detail {
// Throws the error of a wait started without a running Application.
[[noreturn]] void NoApplication();
} // namespace detail

// Game time (scaled frame time), tested once per frame starting in the next frame;
// resumes in the first frame whose accumulated delta reaches ms. ms <= 0 does not wait.
struct DelayAwaiter {
    int ms;
    bool await_ready() const noexcept { return ms <= 0; }
    void await_suspend(std::coroutine_handle<> h) const {
        TaskScheduler* tasks = TaskScheduler::Current();
        if (!tasks) {
            detail::NoApplication();
        }
        tasks->AddDelay(h, ms);
    }
    void await_resume() const noexcept {}
};
inline DelayAwaiter Delay(int ms) {
    return {ms};
}

// Resumes in the next frame's task phase.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter NextFrame() {
    return {};
}

// Tests the condition once per frame, first in the next frame.
struct WaitUntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

// Wall-clock delay on the Application's clock, checked once per frame. Completes with
// true when the time passed, false when the token was cancelled first (no error).
// ms <= 0 completes at once.
Task<bool> TimerDelay(int ms, CancellationToken token = {});

namespace detail {
struct AnyState {
    int winner = -1;
    int watchers = 0;
    std::coroutine_handle<> waiter;
};

// Ends the WhenAny waiter when every watcher is gone without a winner (shutdown).
struct WatchGuard {
    std::shared_ptr<AnyState> s;
    ~WatchGuard() {
        if (--s->watchers == 0 && s->winner < 0 && s->waiter) {
            std::exchange(s->waiter, {}).destroy();
        }
    }
};

template <typename T> Task<void> Watch(Task<T> t, std::shared_ptr<AnyState> s, int index) {
    WatchGuard guard{s};
    try {
        co_await t;
    } catch (...) {
        // The caller awaits the winner itself and sees its error there.
    }
    if (s->winner < 0) {
        s->winner = index;
        if (s->waiter) {
            std::exchange(s->waiter, {}).resume();
        }
    }
}

struct AnyAwaiter {
    std::shared_ptr<AnyState> s;
    bool await_ready() const noexcept { return s->winner >= 0; }
    void await_suspend(std::coroutine_handle<> h) { s->waiter = h; }
    int await_resume() const noexcept { return s->winner; }
};
} // namespace detail

// Completes with the index of the first task to finish (in argument order when several
// already have). The others keep running.
template <typename A, typename B> Task<int> WhenAny(Task<A> a, Task<B> b) {
    if (a.IsCompleted()) {
        co_return 0;
    }
    if (b.IsCompleted()) {
        co_return 1;
    }
    auto s = std::make_shared<detail::AnyState>();
    s->watchers = 2;
    detail::Watch(a, s, 0).Forget();
    detail::Watch(b, s, 1).Forget();
    detail::AnyAwaiter awaiter{s};
    int winner = co_await awaiter;
    co_return winner;
}

} // namespace engine
